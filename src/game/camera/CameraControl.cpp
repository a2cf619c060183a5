/*
 * Combines camera controls, either in sequence or by fading between them. In both, a control works
 * on the camera as the one before it left it, so the order of adding affects the result.
 */
#include "game/camera/CameraControl.h"

#include "engine/scene/GameTime.h"

namespace Valdrenne::Game {

void CameraControlSequence::Add(CameraControlPtr control) {
    if (control) {
        Controls.push_back(std::move(control));
    }
}

void CameraControlSequence::Remove(const CameraControlPtr& control) {
    if (const auto found = std::ranges::find(Controls, control); found != Controls.end()) {
        Controls.erase(found);
    }
}

void CameraControlSequence::UpdateCamera(Camera* camera, float alpha) {
    if (!camera) {
        return;
    }
    for (const CameraControlPtr& control : Controls) {
        control->UpdateCamera(camera, alpha);
    }
}

void CameraControlSelector::Add(CameraControlPtr control) {
    if (control) {
        Selectors.push_back(std::make_shared<Selector>(Selector{.Control = std::move(control)}));
    }
}

void CameraControlSelector::Remove(const CameraControlPtr& control) {
    // The copy in the capture keeps the pointer valid even if the argument refers to an entry
    // being erased.
    std::erase_if(Selectors, [control](const auto& selector) { return selector->Control == control; });
}

void CameraControlSelector::Select(const CameraControlPtr& control, float time) {
    if (!control) {
        return;
    }
    const auto found = std::ranges::find(Selectors, control, &Selector::Control);
    Selected = found != Selectors.end() ? *found : nullptr;
    // The weights stay as they are, so a choice made during a fade continues from the present mix.
    // A time of 0 switches at the next update.
    SelectTime = time;
    SelectEndTime = GameTime::Now() + time;
}

void CameraControlSelector::UpdateCamera(Camera* camera, float /*alpha*/) {
    if (!camera) {
        return;
    }
    const bool fading = SelectTime > 0;
    if (fading && GameTime::Now() > SelectEndTime) {
        // The next update then takes a step of 1, which brings each weight to exactly 0 or 1.
        SelectTime = 0;
        return;
    }
    const float step = fading ? GameTime::Delta() / SelectTime : 1;
    for (const auto& selector : Selectors) {
        selector->Alpha = Math::Clamp01(selector->Alpha + (selector == Selected ? step : -step));
        // Controls at weight 0 are updated as well, which lets one like CameraControlFallow keep
        // up with its target while faded out.
        selector->Control->UpdateCamera(camera, selector->Alpha);
    }
}

} // namespace Valdrenne::Game
