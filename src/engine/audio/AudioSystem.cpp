/*
 * Times the playing of clips and passes them to the device, if there is one. `Start` only notes a
 * voice; the next Effects phase begins it, and later ones adjust it and count down its time.
 * `voices_` in each source mirrors its number of entries in the list here, so the two must change
 * together.
 */
#include "engine/audio/AudioSystem.h"

#include "base/math/Scalar.h"
#include "engine/scene/GameTime.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Valdrenne::Engine {
namespace {

// Keeps the pitch above zero, since the length is divided by it.
constexpr float LowestPitch = 0.01f;

float DistanceGain(const AudioSource& source, float distance) {
    if (distance <= source.MinDistance) {
        return 1;
    }
    // With distances of 16 and 40, a sound at 28 gets 12 / 24 = 0.5. The divisor is positive here,
    // as the distance lies strictly between the two.
    return distance < source.MaxDistance ? (source.MaxDistance - distance) / (source.MaxDistance - source.MinDistance)
                                         : 0;
}

} // namespace

void AudioSystem::Connect(std::unique_ptr<AudioDevice> device) {
    device_ = std::move(device);
}

void AudioSystem::OnPhase(FramePhase phase) {
    if (phase != FramePhase::Effects) {
        return;
    }
    for (Voice& voice : voices_) {
        if (device_) {
            // Must precede the change to `Begun`, which decides between starting and adjusting.
            Sound(voice);
        }
        // The first frame is not counted, as the voice begins only at its end.
        if (voice.Begun && !voice.Loop) {
            voice.SecondsLeft -= GameTime::RealDelta();
        }
        voice.Begun = true;
        if (device_ && !voice.Loop && voice.SecondsLeft <= 0) {
            // The device runs a little behind.
            device_->LetFinish(voice.Channel);
        }
    }
    std::erase_if(voices_, [](const Voice& voice) {
        const bool over = !voice.Loop && voice.SecondsLeft <= 0;
        if (over) {
            --voice.Source->voices_;
        }
        return over;
    });
    if (device_) {
        device_->Tidy();
    }
}

void AudioSystem::Start(const AudioSource& source, std::shared_ptr<const AudioClip> clip, float volume, bool loop) {
    const float semitones = detuning_.Range(-1.0f, 1.0f) * source.PitchSpread;
    // Twelve semitones double the speed: a spread of 2 and a draw of 0.5 give one semitone, a
    // factor of about 1.06.
    const float pitch = std::max(LowestPitch, source.Pitch * std::exp2(semitones / 12));
    // Read before `clip` is moved from. Three seconds at a pitch of 1.5 last two.
    const float seconds = clip->Length() / pitch;
    voices_.push_back({&source, std::move(clip), volume, pitch, loop, seconds});
    ++source.voices_;
}

void AudioSystem::Stop(const AudioSource& source) {
    // Clears the count in one go, so the removal below does not decrement it. A source with
    // nothing playing skips the search.
    if (std::exchange(source.voices_, 0) == 0) {
        return;
    }
    std::erase_if(voices_, [&](const Voice& voice) {
        if (device_ && voice.Source == &source) {
            device_->Stop(voice.Channel);
        }
        return voice.Source == &source;
    });
}

bool AudioSystem::IsPlaying(const AudioSource& source) const {
    return source.voices_ > 0;
}

void AudioSystem::Sound(Voice& voice) {
    const AudioSource& source = *voice.Source;
    // Only the volumes are clamped; a group above 0 decibels can raise the gain past 1.
    float gain = Math::Clamp01(source.Volume * voice.Volume) * (source.Output ? source.Output->Gain() : 1);
    Vector3 direction;
    if (source.Spatial && voice.Clip->Channels() == 1 && !listeners_.empty()) {
        const SceneObject& ears = *listeners_.back()->Object();
        direction = ears.InverseTransformDirection(source.Object()->Position() - ears.Position());
        gain *= DistanceGain(source, direction.Length());
    }

    // A voice that got no channel keeps 0, which `Adjust` ignores, and is not tried again. Loops
    // start even when inaudible, as they may come into earshot later.
    if (voice.Begun) {
        device_->Adjust(voice.Channel, gain, direction);
    } else if (gain > 0 || voice.Loop || !source.Spatial) {
        // A short sound that is out of earshot is not worth a channel.
        voice.Channel = device_->Start(voice.Clip, voice.Pitch, voice.Loop, gain, direction);
    }
}

} // namespace Valdrenne::Engine
