/*
 * Lists the fields of a controller and its states under the names they have in JSON, and checks a
 * controller once its fields are filled. The check comes last because a state may name another
 * that stands later in the file.
 */
#include "engine/animation/AnimatorController.h"

namespace Valdrenne::Engine {

void BlendClip::Describe(TypeBuilder<BlendClip>& type) {
    type.Field("At", &BlendClip::At);
    type.Field("Clip", &BlendClip::Clip);
}

void AnimatorState::Describe(TypeBuilder<AnimatorState>& type) {
    type.Field("Clip", &AnimatorState::Clip);
    type.Field("Blend", &AnimatorState::Blend);
    type.Field("BlendBy", &AnimatorState::BlendBy);
    type.Field("Speed", &AnimatorState::Speed);
    type.Field("TimeFrom", &AnimatorState::TimeFrom);
    type.Field("Next", &AnimatorState::Next);
    type.Field("NextFade", &AnimatorState::NextFade);
}

void AnimatorController::Describe(TypeBuilder<AnimatorController>& type) {
    type.Field("States", &AnimatorController::States);
    type.Field("Default", &AnimatorController::Default);
    type.Field("Parameters", &AnimatorController::Parameters);
}

void AnimatorController::OnLoaded() {
    const auto require = [](const auto& known, const std::string& name) {
        // An empty name stands for none and passes, so a state without `Next` or `BlendBy` is
        // valid.
        if (!name.empty() && !known.contains(name)) {
            throw JsonError("the controller has no state or parameter \"" + name + '"');
        }
    };
    require(States, Default);
    for (const auto& [name, state] : States) {
        require(States, state.Next);
        require(Parameters, state.BlendBy);
        require(Parameters, state.TimeFrom);
        // Equal neighbours pass: 0, 2, 2 is accepted, while 0, 2, 1 throws.
        if (!std::ranges::is_sorted(state.Blend, {}, &BlendClip::At)) {
            throw JsonError("the blend of \"" + name + "\" is not in rising order");
        }
    }
}

} // namespace Valdrenne::Engine
