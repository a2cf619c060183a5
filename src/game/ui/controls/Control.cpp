/*
 * Holds the press, send and toggle steps shared by the button controls. The touch tests differ by
 * one finger: a press still counts its own, so it needs fewer than two, while a release needs none
 * left. Sending and animating quietly do nothing when an optional part is unset.
 */
#include "game/ui/controls/Control.h"

#include "base/Format.h"
#include "engine/animation/Animator.h"
#include "engine/ui/UiSystem.h"
#include "game/ui/Widgets.h"

namespace Valdrenne::Game::Control {

bool IsSingleTouch() {
    return UiSystem::TouchCount() < 2;
}

bool WasSingleTouch() {
    return UiSystem::TouchCount() == 0;
}

void Send(SceneObject* target, std::string_view method, const Argument& argument) {
    if (target && !method.empty()) {
        target->Send(method, argument);
    }
}

void ShowPressed(const Component& control, Animator* animator, bool pressed) {
    if (control.IsActiveAndEnabled() && animator && animator->Controller) {
        animator->CrossFade(pressed ? "Pressed" : "Normal", ClickAnimationTime);
    }
}

void Switch(SceneObject* on, SceneObject* off, bool state) {
    GameUtil::SetActive(on, state);
    GameUtil::SetActive(off, !state);
}

void CheckHandlers(const SceneObject* target, std::initializer_list<std::string_view> methods,
                   std::vector<std::string>& faults) {
    for (const std::string_view method : methods) {
        // Skips what Send would skip, so an unset target or an empty name is no fault.
        if (target && !method.empty() && !target->Answers(method)) {
            faults.push_back(Format("Nothing on {0} answers {1}.", target->Name, method));
        }
    }
}

} // namespace Valdrenne::Game::Control
