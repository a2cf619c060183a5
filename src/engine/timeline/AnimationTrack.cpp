/*
 * Shows animation clips on an `Animator` as timed overrides. Each clip's playable opens an
 * override when it is first processed, keeps setting its time from the play head, and closes it
 * when the head leaves or the timeline is over. The playable reads its settings straight from the
 * clip, so the timeline must outlive it.
 */
#include "engine/timeline/AnimationTrack.h"

#include "engine/animation/Animator.h"

namespace Valdrenne::Engine {
namespace {

class AnimationPlayable final : public Playable {
public:
    explicit AnimationPlayable(const AnimationTrackClip& clip) : clip_(clip) {}

    /// A timeline that replaces another in mid-frame is first evaluated in the next one. Taking the animator over
    /// at once keeps its state from showing through in between.
    void OnPlayableCreate(TrackOutput& output) override {
        if (clip_.Start <= 0) {
            ProcessFrame({}, output);
        }
    }

    void ProcessFrame(const FrameData& frame, TrackOutput& output) override {
        if (Animator* animator = AnimatorOf(output)) {
            if (!turn_) {
                turn_ = animator->BeginOverride(clip_.Clip, clip_.From, clip_.FadeIn);
            }
            // With `From` 0.5, `Speed` 2 and the head 1.5 seconds into the clip, the time shown is
            // 3.5.
            animator->SetOverrideTime(*turn_, clip_.From + frame.Time * clip_.Speed);
        }
    }

    void OnLeave(TrackOutput& output) override {
        // Emptying `turn_` makes a later call from `OnPlayableDestroy` do nothing, and lets a
        // looping timeline begin a new override.
        const std::optional<int> turn = std::exchange(turn_, std::nullopt);
        if (Animator* animator = AnimatorOf(output); animator && turn) {
            animator->EndOverride(*turn, clip_.FadeOut);
        }
    }

    void OnPlayableDestroy(TrackOutput& output) override { OnLeave(output); }

private:
    Animator* AnimatorOf(const TrackOutput& output) const {
        return clip_.Clip ? dynamic_cast<Animator*>(output.Target.Get()) : nullptr;
    }

    const AnimationTrackClip& clip_;
    std::optional<int> turn_;
};

} // namespace

void AnimationTrackClip::Describe(TypeBuilder<AnimationTrackClip>& type) {
    type.Inherits<TimelineClip>();
    type.Field("Clip", &AnimationTrackClip::Clip);
    type.Field("Speed", &AnimationTrackClip::Speed);
    type.Field("From", &AnimationTrackClip::From);
    type.Field("FadeIn", &AnimationTrackClip::FadeIn);
    type.Field("FadeOut", &AnimationTrackClip::FadeOut);
}

// Without a length of its own the clip runs to the timeline's end. Otherwise three seconds of
// animation with `From` 1 and `Speed` 2 last one second.
std::optional<float> AnimationTrackClip::NaturalLength() const {
    if (!Clip || Clip->Loop || Speed <= 0) {
        return std::nullopt;
    }
    return (Clip->Duration() - From) / Speed;
}

std::unique_ptr<Playable> AnimationTrackClip::CreatePlayable(SceneObject&) const {
    return std::make_unique<AnimationPlayable>(*this);
}

void AnimationTrack::Describe(TypeBuilder<AnimationTrack>& type) {
    type.Field("Clips", &AnimationTrack::Clips);
}

std::type_index AnimationTrack::TargetKind() const {
    return typeid(Animator);
}

} // namespace Valdrenne::Engine
