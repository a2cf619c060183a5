/*
 * Plays a sound once each time the play head enters a clip. The playable's flag holds back the
 * frames that follow, and nothing here stops the sound when the clip or the timeline ends.
 */
#include "engine/timeline/AudioTrack.h"

#include "engine/audio/AudioSource.h"

namespace Valdrenne::Engine {
namespace {

class AudioPlayable final : public Playable {
public:
    explicit AudioPlayable(const AudioTrackClip& clip) : clip_(clip) {}

    void ProcessFrame(const FrameData&, TrackOutput& output) override {
        auto* source = dynamic_cast<AudioSource*>(output.Target.Get());
        // The flag is set even when the source or the sound is missing, so one that turns up later
        // does not start midway.
        if (!std::exchange(started_, true) && source && clip_.Clip) {
            source->PlayOneShot(clip_.Clip, clip_.Volume);
        }
    }

    // A looping timeline can then play the sound again.
    void OnLeave(TrackOutput&) override { started_ = false; }

private:
    const AudioTrackClip& clip_;
    bool started_ = false;
};

} // namespace

void AudioTrackClip::Describe(TypeBuilder<AudioTrackClip>& type) {
    type.Inherits<TimelineClip>();
    type.Field("Clip", &AudioTrackClip::Clip);
    type.Field("Volume", &AudioTrackClip::Volume);
}

std::unique_ptr<Playable> AudioTrackClip::CreatePlayable(SceneObject&) const {
    return std::make_unique<AudioPlayable>(*this);
}

void AudioTrack::Describe(TypeBuilder<AudioTrack>& type) {
    type.Field("Clips", &AudioTrack::Clips);
}

std::type_index AudioTrack::TargetKind() const {
    return typeid(AudioSource);
}

} // namespace Valdrenne::Engine
