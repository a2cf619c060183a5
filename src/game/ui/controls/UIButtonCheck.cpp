/*
 * Keeps an on/off state that a click can flip, and tells a target and two events about presses,
 * clicks and changes. SetCheck is the one place that writes the state, so a click, other code and
 * OnCreate all swap the On and Off objects and raise OnCheck the same way. SetEnable and the
 * pointer methods share Anim, which OnCreate looks up.
 */
#include "game/ui/controls/UIButtonCheck.h"

#include "engine/animation/Animator.h"
#include "game/sound/UISound.h"
#include "game/ui/Widgets.h"

namespace Valdrenne::Game {

void UIButtonCheck::Describe(TypeBuilder<UIButtonCheck>& type) {
    type.Field("Target", &UIButtonCheck::Target);
    type.Field("Click", &UIButtonCheck::Click);
    type.Field("PointDn", &UIButtonCheck::PointDn);
    type.Field("PointUp", &UIButtonCheck::PointUp);
    type.Field("OnClick", &UIButtonCheck::OnClick);
    type.Field("On", &UIButtonCheck::On);
    type.Field("Off", &UIButtonCheck::Off);
    type.Field("ClickToCheck", &UIButtonCheck::ClickToCheck);
    type.Field("OnCheck", &UIButtonCheck::OnCheck);
    type.Field("EnableObject", &UIButtonCheck::EnableObject);
    type.Field("DisableObject", &UIButtonCheck::DisableObject);
    type.Field("SelectObject", &UIButtonCheck::SelectObject);
    type.Field("Sound", &UIButtonCheck::Sound);
    type.Field("Enable", &UIButtonCheck::Enable);
}

void UIButtonCheck::Validate(std::vector<std::string>& faults) const {
    Control::CheckHandlers(Target, {Click, PointDn, PointUp}, faults);
    OnClick.Validate(faults);
    OnCheck.Validate(faults);
}

void UIButtonCheck::SetCheck(bool check) {
    check_ = check;
    Control::Switch(On, Off, check);
    // Comes last, so that a listener finds check_ and the two objects already changed.
    OnCheck.Raise(check);
}

void UIButtonCheck::SetEnable(bool enable) {
    Enable = enable;
    // OnPointerUp ignores a disabled button, so one that is disabled in mid-press has to go back
    // to Normal here.
    Control::ShowPressed(*this, Anim, false);
    Control::Switch(EnableObject, DisableObject, Enable);
}

void UIButtonCheck::OnCreate() {
    SetCheck(false);
    Anim = Object()->GetComponent<Animator>();
    GameUtil::SetActive(SelectObject, false);
}

void UIButtonCheck::OnPointerDown(const Pointer&) {
    if (Enable && Control::IsSingleTouch()) {
        UISound::Play(Sound);
        Control::ShowPressed(*this, Anim, true);
        Control::Send(Target, PointDn, Object());
    }
}

void UIButtonCheck::OnPointerUp(const Pointer&) {
    if (Enable && Control::WasSingleTouch()) {
        Control::ShowPressed(*this, Anim, false);
        Control::Send(Target, PointUp, Object());
    }
}

void UIButtonCheck::OnPointerClick(const Pointer&) {
    if (!Enable || !Control::WasSingleTouch()) {
        return;
    }
    if (ClickToCheck) {
        // Flips before the sends below, so the Click handler and OnClick read the new state from
        // Check.
        SetCheck(!check_);
    }
    Control::Send(Target, Click, Object());
    OnClick.Raise();
}

} // namespace Valdrenne::Game
