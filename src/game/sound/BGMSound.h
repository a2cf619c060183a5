#pragma once

#include "engine/scene/Component.h"
#include "game/Prelude.h"

namespace Valdrenne::Engine {
class AudioSource;
}

namespace Valdrenne::Game {

/// A piece of music. It survives scene loads, and fades on game time.
class BGMSound final : public Component {
public:
    static inline std::vector<Ref<BGMSound>> BGMSounds;

    Ref<AudioSource> Source;
    float Volume = 0; ///< The source's own, which the fades scale.

    /// Fades in a copy of the template in "Sound/BGM"; null if there is none.
    static SceneObject* Play(std::string_view name, float fadeTime);
    /// Each is destroyed at the end of its fade.
    static void FadeOutAll(float time);
    static void Fade(SceneObject* object, bool fadeIn, float time, bool destroy);
    static void Stop(SceneObject* object);
    static void StopAll();

    void Fade(bool fadeIn, float time, bool destroy);

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDestroyed() override;
    Routine FadeProc(bool fadeIn, float time, bool destroy);
};

} // namespace Valdrenne::Game
