/*
 * Moves three sliders from an old value to a new one. SetAniValue records both ends and starts a
 * countdown in `ValueMove`; Step, which the updater calls while the component is enabled, runs it
 * down and derives a trailing value for the bars. SetValue makes both ends equal, so the next Step
 * shows no movement.
 */
#include "game/ui/controls/UIGauge.h"

#include "engine/scene/GameTime.h"
#include "game/ui/Widgets.h"
#include "util/Updater.h"

namespace Valdrenne::Game {
namespace {

constexpr float MinSpeed = 0.01f;

} // namespace

void UIGauge::Describe(TypeBuilder<UIGauge>& type) {
    type.Field("SliderShadowUp", &UIGauge::SliderShadowUp);
    type.Field("SliderShadowDown", &UIGauge::SliderShadowDown);
    type.Field("SliderValue", &UIGauge::SliderValue);
    type.Field("TimeSpeedUp", &UIGauge::TimeSpeedUp);
    type.Field("TimeSpeedDown", &UIGauge::TimeSpeedDown);
    type.Field("TimeDelay", &UIGauge::TimeDelay);
}

void UIGauge::SetValue(float value) {
    value_ = value;
    PrevValue = value;
}

void UIGauge::SetAniValue(float value) {
    if (value != value_) {
        PrevValue = std::exchange(value_, value);
        // Above 1 the countdown is waiting, and its last unit is the glide. With a delay of 5 and
        // a speed of 10, that is 0.5 seconds of waiting and 0.1 of movement.
        ValueMove = TimeDelay + 1;
    }
}

void UIGauge::OnEnable() {
    Updater::OnUpdate.Subscribe(this, &UIGauge::Step);
}

void UIGauge::OnDisable() {
    Updater::OnUpdate.Unsubscribe(this, &UIGauge::Step);
}

void UIGauge::OnFirstFrame() {
    // At a speed of zero the countdown would never end.
    TimeSpeedUp = std::max(TimeSpeedUp, MinSpeed);
    TimeSpeedDown = std::max(TimeSpeedDown, MinSpeed);
    Step();
}

void UIGauge::Step() {
    const bool grows = value_ > PrevValue;
    ValueMove = std::max(ValueMove - GameTime::RealDelta() * (grows ? TimeSpeedUp : TimeSpeedDown), 0.0f);
    const float trailing = std::lerp(PrevValue, value_, Math::Clamp01(1 - ValueMove));
    // Going from 0.5 to 0.8, the up shadow shows 0.8 at once and the other two trail from 0.5. On
    // a loss the value bar jumps and both shadows trail.
    GameUtil::SetValue(SliderShadowUp, grows ? value_ : trailing);
    GameUtil::SetValue(SliderShadowDown, trailing);
    GameUtil::SetValue(SliderValue, grows ? trailing : value_);
}

} // namespace Valdrenne::Game
