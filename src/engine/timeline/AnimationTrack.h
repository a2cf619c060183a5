#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/timeline/Timeline.h"

namespace Valdrenne::Engine {

/// Shows an animation clip in place of the animator's state.
class AnimationTrackClip final : public TimelineClip {
public:
    static void Describe(TypeBuilder<AnimationTrackClip>& type);

    std::shared_ptr<AnimationClip> Clip;
    float Speed = 1;
    float From = 0;        ///< Seconds of `Clip` to leave out.
    float FadeIn = 0.06f;  ///< Seconds.
    float FadeOut = 0.15f; ///< Seconds back to the animator's state, when no other clip takes over.

    std::optional<float> NaturalLength() const override;
    ClipCaps Caps() const override { return ClipCaps::Blending; }
    std::unique_ptr<Playable> CreatePlayable(SceneObject& owner) const override;
};

/// Drives an `Animator`. Of clips that overlap, the one that began last is shown.
class AnimationTrack final : public TimelineTrack {
public:
    static void Describe(TypeBuilder<AnimationTrack>& type);

    std::vector<AnimationTrackClip> Clips;

    std::type_index TargetKind() const override;
    std::vector<const TimelineClip*> ListClips() const override { return ListAs<TimelineClip>(Clips); }
};

} // namespace Valdrenne::Engine
