#pragma once

#include "engine/render/Light.h"
#include "game/Prelude.h"
#include "util/Timers.h"

namespace Valdrenne::Game {

/// Makes a light flicker by gliding between random levels of its authored intensity.
class TorchLight final : public Component {
public:
    static void Describe(TypeBuilder<TorchLight>& type);

    Ref<Engine::Light> Light; ///< Defaults to the light on this object.
    Vector2 RangeIntensity{0.9f, 1.0f};
    Vector2 RangeTime{0.1f, 0.5f}; ///< Seconds between two levels.
    float Scale = 1;               ///< The brightness setting's factor.
    float Intensity = 0;           ///< As authored.
    DelayTimeGame DelayTime;
    float Prev = 1;
    float Next = 1;

private:
    void OnCreate() override;
    void OnFrame() override;
};

} // namespace Valdrenne::Game
