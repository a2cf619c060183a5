/*
 * Hands the requests of sources to the sound system, which keeps everything that plays. A source
 * holds only settings and a count of its voices. Listeners enter themselves in the system's list
 * while they are enabled.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioSystem.h"

namespace Valdrenne::Engine {

void AudioSource::Describe(TypeBuilder<AudioSource>& type) {
    type.Field("Clip", &AudioSource::Clip);
    type.Field("Output", &AudioSource::Output);
    type.Field("Volume", &AudioSource::Volume);
    type.Field("Pitch", &AudioSource::Pitch);
    type.Field("PitchSpread", &AudioSource::PitchSpread);
    type.Field("Loop", &AudioSource::Loop);
    type.Field("PlayOnEnable", &AudioSource::PlayOnEnable);
    type.Field("Spatial", &AudioSource::Spatial);
    type.Field("MinDistance", &AudioSource::MinDistance);
    type.Field("MaxDistance", &AudioSource::MaxDistance);
    type.Method("Play", &AudioSource::Play);
    type.Method("Stop", &AudioSource::Stop);
}

void AudioSource::Play() {
    // This ends the source's one-shots too, not just `Clip`.
    Stop();
    if (Clip && IsActiveAndEnabled()) {
        // The factor is 1 because the system multiplies in `Volume` itself, each frame.
        GetService<AudioSystem>().Start(*this, Clip, 1, Loop);
    }
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volume) {
    if (clip && IsActiveAndEnabled()) {
        GetService<AudioSystem>().Start(*this, std::move(clip), volume, false);
    }
}

void AudioSource::Stop() {
    GetService<AudioSystem>().Stop(*this);
}

bool AudioSource::IsPlaying() const {
    return GetService<AudioSystem>().IsPlaying(*this);
}

void AudioSource::OnEnable() {
    if (PlayOnEnable) {
        Play();
    }
}

void AudioSource::OnDisable() {
    // Voices point at their source without owning it, so they must be gone before it is.
    Stop();
}

void AudioListener::OnEnable() {
    // The last entry is the one that counts. When it is removed, the listener enabled before it
    // takes over again.
    GetService<AudioSystem>().listeners_.push_back(this);
}

void AudioListener::OnDisable() {
    std::erase(GetService<AudioSystem>().listeners_, this);
}

} // namespace Valdrenne::Engine
