#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/timeline/Timeline.h"

namespace Valdrenne::Engine {

/// Starts a sound, which then rings out whatever becomes of the timeline.
class AudioTrackClip final : public TimelineClip {
public:
    static void Describe(TypeBuilder<AudioTrackClip>& type);

    std::shared_ptr<AudioClip> Clip;
    float Volume = 1;

    /// None, so that a long sound does not hold up its timeline.
    std::optional<float> NaturalLength() const override { return 0; }
    std::unique_ptr<Playable> CreatePlayable(SceneObject& owner) const override;
};

/// Plays on an `AudioSource`.
class AudioTrack final : public TimelineTrack {
public:
    static void Describe(TypeBuilder<AudioTrack>& type);

    std::vector<AudioTrackClip> Clips;

    std::type_index TargetKind() const override;
    std::vector<const TimelineClip*> ListClips() const override { return ListAs<TimelineClip>(Clips); }
};

} // namespace Valdrenne::Engine
