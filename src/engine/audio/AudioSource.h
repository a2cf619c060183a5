#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/scene/Component.h"

namespace Valdrenne::Engine {

/// Plays clips, in real time whatever the game speed. It falls silent when disabled. Changes to the volume, the
/// group and the object's position reach what is already playing.
class AudioSource final : public Component {
public:
    static void Describe(TypeBuilder<AudioSource>& type);

    /// Stops, then plays `Clip` from its start. Nothing without a clip or while disabled; the same holds below.
    void Play();
    /// Plays a clip once, over whatever else is playing. `volume` multiplies the source's own.
    void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volume = 1);
    void Stop();
    bool IsPlaying() const;

    std::shared_ptr<AudioClip> Clip;
    std::shared_ptr<AudioMixerGroup> Output;
    float Volume = 1;      ///< A factor on the amplitude, from 0 to 1.
    float Pitch = 1;       ///< A factor on the speed.
    float PitchSpread = 0; ///< Each playing is out of tune by up to this many semitones, so that repeats do not tire.
    bool Loop = false;
    bool PlayOnEnable = false;

    bool Spatial = false;   ///< Heard from where the object is, when there is a listener and the clip is mono.
    float MinDistance = 16; ///< Full volume up to here, then falling evenly...
    float MaxDistance = 40; ///< ...to silence here.

private:
    friend class AudioSystem;

    void OnEnable() override;
    void OnDisable() override;

    /// Kept by the sound system, so that a crowd's sources need not search all that plays.
    mutable int voices_ = 0;
};

/// The ears: spatial sources are heard from this object. Of several, the one that was enabled last counts.
class AudioListener final : public Component {
private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Valdrenne::Engine
