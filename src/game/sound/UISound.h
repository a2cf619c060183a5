#pragma once

#include "engine/scene/Component.h"
#include "game/Prelude.h"

namespace Valdrenne::Engine {
class AudioSource;
}

namespace Valdrenne::Game {

/// A sound of the interface. Its object survives scene loads, and removes itself when the sound is over.
class UISound final : public Component {
public:
    Ref<AudioSource> Source;

    /// Plays a copy of the template in "Sound/UI", if there is one.
    static void Play(std::string_view name);

private:
    void OnCreate() override;
    void OnFrame() override;
};

} // namespace Valdrenne::Game
