/*
 * Lets a click choose this item in its selector. The press and release only drive the sound and
 * the animation; the click sets the selector's value, then calls the named handler and raises
 * OnClick.
 */
#include "game/ui/controls/UIButtonSelect.h"

#include "engine/animation/Animator.h"
#include "game/sound/UISound.h"

namespace Valdrenne::Game {

void UIButtonSelect::Describe(TypeBuilder<UIButtonSelect>& type) {
    type.Inherits<UISelectorItem>();
    type.Field("Target", &UIButtonSelect::Target);
    type.Field("Click", &UIButtonSelect::Click);
    type.Field("OnClick", &UIButtonSelect::OnClick);
    type.Field("ClickToSelect", &UIButtonSelect::ClickToSelect);
    type.Field("Sound", &UIButtonSelect::Sound);
}

void UIButtonSelect::Validate(std::vector<std::string>& faults) const {
    Control::CheckHandlers(Target, {Click}, faults);
    OnClick.Validate(faults);
}

void UIButtonSelect::OnCreate() {
    // The override replaces the base method, so the base set-up has to be called here.
    UISelectorItem::OnCreate();
    Anim = Object()->GetComponent<Animator>();
}

void UIButtonSelect::OnPointerDown(const Pointer&) {
    if (Control::IsSingleTouch()) {
        UISound::Play(Sound);
        Control::ShowPressed(*this, Anim, true);
    }
}

void UIButtonSelect::OnPointerUp(const Pointer&) {
    Control::ShowPressed(*this, Anim, false);
}

void UIButtonSelect::OnPointerClick(const Pointer&) {
    if (!Control::WasSingleTouch()) {
        return;
    }
    // Without a selector the click still reaches the handler and the event.
    if (ClickToSelect && Selector) {
        Selector->SetValue(Value);
    }
    Control::Send(Target, Click, Object());
    OnClick.Raise();
}

} // namespace Valdrenne::Game
