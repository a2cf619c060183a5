/*
 * Turns pointer events into named handler calls on a target. A press sets Down and starts the
 * timer that OnFrame polls for the repeats; the release clears Down, which ends them. Down is kept
 * even while the button is disabled, so SetEnable can show the right state if it is switched on in
 * mid-press.
 */
#include "game/ui/controls/UIButton.h"

#include "engine/animation/Animator.h"
#include "game/sound/UISound.h"
#include "game/ui/Widgets.h"

namespace Valdrenne::Game {

void UIButton::Describe(TypeBuilder<UIButton>& type) {
    type.Field("Target", &UIButton::Target);
    type.Field("Click", &UIButton::Click);
    type.Field("DoubleClick", &UIButton::DoubleClick);
    type.Field("PointDn", &UIButton::PointDn);
    type.Field("PointKeepDn", &UIButton::PointKeepDn);
    type.Field("PointUp", &UIButton::PointUp);
    type.Field("KeepDnTimeStart", &UIButton::KeepDnTimeStart);
    type.Field("KeepDnTimeDelay", &UIButton::KeepDnTimeDelay);
    type.Field("EnableObject", &UIButton::EnableObject);
    type.Field("DisableObject", &UIButton::DisableObject);
    type.Field("FirstSelect", &UIButton::FirstSelect);
    type.Field("SelectObject", &UIButton::SelectObject);
    type.Field("Sound", &UIButton::Sound);
    type.Field("Enable", &UIButton::Enable);
}

void UIButton::Validate(std::vector<std::string>& faults) const {
    Control::CheckHandlers(Target, {Click, DoubleClick, PointDn, PointKeepDn, PointUp}, faults);
}

void UIButton::SetEnable(bool enable) {
    Enable = enable;
    Control::ShowPressed(*this, Anim, Enable && Down);
    Control::Switch(EnableObject, DisableObject, Enable);
}

void UIButton::OnCreate() {
    Anim = Object()->GetComponent<Animator>();
    GameUtil::SetActive(SelectObject, false);
    // Needs Anim, so it comes after the lookup.
    SetEnable(Enable);
}

void UIButton::OnFrame() {
    // A second finger only holds the repeats back; the timer is left as it is. With the default
    // times the first comes after 0.5 seconds and the next at least 0.1 later.
    if (Down && Enable && Control::IsSingleTouch() && !DelayTimeKeepDn.Delaying()) {
        DelayTimeKeepDn.Delay(KeepDnTimeDelay);
        Control::Send(Target, PointKeepDn, Object());
    }
}

void UIButton::OnPointerDown(const Pointer&) {
    Down = true;
    DelayTimeKeepDn.Delay(KeepDnTimeStart);
    if (Enable) {
        Control::ShowPressed(*this, Anim, true);
        Control::Send(Target, PointDn, Object());
    }
}

void UIButton::OnPointerUp(const Pointer&) {
    Down = false;
    Control::ShowPressed(*this, Anim, false);
    Control::Send(Target, PointUp, Object());
}

void UIButton::OnPointerClick(const Pointer& pointer) {
    if (!Enable || !Control::WasSingleTouch()) {
        return;
    }
    UISound::Play(Sound);
    // With DoubleClick set, the first click sends Click, the second DoubleClick and a third
    // nothing, though each one plays the sound.
    if (DoubleClick.empty() || pointer.ClickCount == 1) {
        Control::Send(Target, Click, Object());
    } else if (pointer.ClickCount == 2) {
        Control::Send(Target, DoubleClick, Object());
    }
}

} // namespace Valdrenne::Game
