/*
 * Measures how long a press lasts and reports when it passes HoldTime. A press sets Down and
 * clears DownTime; OnFrame adds real time until the limit, then swaps Down for Hold and sends
 * HoldDn. The release sends HoldUp only if Hold is set, then resets the fields and the progress
 * display, and sends PointUp in either case.
 */
#include "game/ui/controls/UIButtonHold.h"

#include "engine/animation/Animator.h"
#include "engine/scene/GameTime.h"
#include "game/sound/UISound.h"
#include "game/ui/Widgets.h"

namespace Valdrenne::Game {

void UIButtonHold::Describe(TypeBuilder<UIButtonHold>& type) {
    type.Field("Target", &UIButtonHold::Target);
    type.Field("Click", &UIButtonHold::Click);
    type.Field("PointDn", &UIButtonHold::PointDn);
    type.Field("PointUp", &UIButtonHold::PointUp);
    type.Field("HoldDn", &UIButtonHold::HoldDn);
    type.Field("HoldUp", &UIButtonHold::HoldUp);
    type.Field("HoldTime", &UIButtonHold::HoldTime);
    type.Field("HoldValue", &UIButtonHold::HoldValue);
    type.Field("EnableObject", &UIButtonHold::EnableObject);
    type.Field("DisableObject", &UIButtonHold::DisableObject);
    type.Field("SelectObject", &UIButtonHold::SelectObject);
    type.Field("Sound", &UIButtonHold::Sound);
    type.Field("Enable", &UIButtonHold::Enable);
}

void UIButtonHold::Validate(std::vector<std::string>& faults) const {
    Control::CheckHandlers(Target, {Click, PointDn, PointUp, HoldDn, HoldUp}, faults);
}

void UIButtonHold::SetEnable(bool enable) {
    Enable = enable;
    Control::ShowPressed(*this, Anim, Enable && Down);
    Control::Switch(EnableObject, DisableObject, Enable);
}

void UIButtonHold::OnCreate() {
    Anim = Object()->GetComponent<Animator>();
    GameUtil::SetActive(SelectObject, false);
}

void UIButtonHold::OnFrame() {
    // A second finger or a disabled button pauses the time without clearing it.
    if (!Down || !Reacts()) {
        return;
    }
    DownTime += GameTime::RealDelta();
    if (DownTime > HoldTime) {
        // Ends the timing, so that HoldDn is sent once for a press and the bar below falls back to
        // 0.
        Down = false;
        DownTime = 0;
        Hold = true;
        Control::Send(Target, HoldDn, Object());
    }
    // 0.25 seconds of a HoldTime of 1 shows 0.25. A HoldTime of 0 must not be the divisor.
    GameUtil::SetValue(HoldValue, HoldTime > 0 ? DownTime / HoldTime : 0, false);
}

void UIButtonHold::OnPointerDown(const Pointer&) {
    if (!Reacts()) {
        return;
    }
    DownTime = 0;
    Down = true;
    Hold = false;
    UISound::Play(Sound);
    Control::Send(Target, PointDn, Object());
    Control::ShowPressed(*this, Anim, true);
}

void UIButtonHold::OnPointerUp(const Pointer&) {
    if (Hold) {
        Control::Send(Target, HoldUp, Object());
    }
    Down = false;
    DownTime = 0;
    Hold = false;
    if (HoldValue) {
        // A bar follows the decimal value, and would otherwise stay where an early release left it.
        HoldValue->Set(0.0, false);
        // The whole 0 goes last because it leaves ValueType at Long, the kind the labels then
        // show.
        HoldValue->Set(0, false);
    }
    Control::Send(Target, PointUp, Object());
    Control::ShowPressed(*this, Anim, false);
}

void UIButtonHold::OnPointerClick(const Pointer&) {
    if (Enable && Control::WasSingleTouch()) {
        UISound::Play(Sound);
        Control::Send(Target, Click, Object());
    }
}

} // namespace Valdrenne::Game
