#pragma once

#include "engine/animation/AnimationClip.h"

#include <map>

namespace Valdrenne::Engine {

/// A clip, and the parameter value at which it has a blend to itself.
struct BlendClip {
    static void Describe(TypeBuilder<BlendClip>& type);

    float At = 0;
    std::shared_ptr<AnimationClip> Clip;
};

/// One thing that an animator can be doing: a clip, a blend of clips, or (with neither) the rest pose.
struct AnimatorState {
    static void Describe(TypeBuilder<AnimatorState>& type);

    std::shared_ptr<AnimationClip> Clip;

    /// In rising order of `At`. The two clips round the value of `BlendBy` are mixed, and stretched to keep step.
    /// Beyond the last, that one plays faster in proportion, so that feet do not slide.
    std::vector<BlendClip> Blend;
    std::string BlendBy;

    float Speed = 1;
    std::string TimeFrom; ///< A parameter that sets the place in the clip (0 to 1) instead of the clock.
    std::string Next;     ///< The state that follows when the clip has played once; empty to stay.
    float NextFade = 0;   ///< Seconds of cross-fade into `Next`.
};

/// The named states and parameters of an animator.
class AnimatorController final : public Asset {
public:
    static void Describe(TypeBuilder<AnimatorController>& type);

    std::map<std::string, AnimatorState, std::less<>> States;
    std::string Default; ///< The state that plays until another is asked for; empty for none.
    std::map<std::string, float, std::less<>> Parameters; ///< With their first values.

    /// Rejects names of states and parameters that are not there, and blends out of order.
    void OnLoaded() override;
};

} // namespace Valdrenne::Engine
