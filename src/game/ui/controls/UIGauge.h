#pragma once

#include "engine/ui/Slider.h"
#include "game/Prelude.h"

namespace Valdrenne::Game {

/// A bar with two shadow bars behind it, which show for a moment what was just gained or lost. Runs on real time.
class UIGauge final : public Component {
public:
    static void Describe(TypeBuilder<UIGauge>& type);

    float Value() const { return value_; }
    /// Jumps there.
    void SetValue(float value);
    float AniValue() const { return value_; }
    void SetAniValue(float value);

    Ref<Slider> SliderShadowUp;
    Ref<Slider> SliderShadowDown;
    Ref<Slider> SliderValue;
    float TimeSpeedUp = 10; ///< A change waits `TimeDelay` / speed seconds, and then takes 1 / speed.
    float TimeSpeedDown = 10;
    float TimeDelay = 5;

    float PrevValue = 0;
    float ValueMove = 0;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFirstFrame() override;

    void Step();

    float value_ = 0;
};

} // namespace Valdrenne::Game
