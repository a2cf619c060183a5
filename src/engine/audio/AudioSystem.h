#pragma once

#include "base/Random.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Service.h"

namespace Valdrenne::Engine {

/// Keeps what is playing. Sounds are timed by the frame clock and never by the device, so a run goes the same way
/// with speakers, with none, and on a virtual clock.
class AudioSystem final : public Service {
public:
    /// Makes the sounds that start from now on audible; call it once. Without a device all runs on in silence.
    void Connect(std::unique_ptr<AudioDevice> device);

    AudioDevice* Device() const { return device_.get(); }

    void OnPhase(FramePhase phase) override;

private:
    friend class AudioListener;
    friend class AudioSource;

    /// One playing of a clip.
    struct Voice {
        const AudioSource* Source; ///< It stops its voices before it goes.
        std::shared_ptr<const AudioClip> Clip;
        float Volume;
        float Pitch;
        bool Loop;
        float SecondsLeft;
        bool Begun = false; ///< From the end of its first frame, when the game has set its place and volume.
        AudioDevice::Channel Channel = 0;
    };

    void Start(const AudioSource& source, std::shared_ptr<const AudioClip> clip, float volume, bool loop);
    void Stop(const AudioSource& source);
    bool IsPlaying(const AudioSource& source) const;

    void Sound(Voice& voice);

    std::unique_ptr<AudioDevice> device_;
    std::vector<Voice> voices_;
    std::vector<const AudioListener*> listeners_;
    RandomGenerator detuning_{1}; ///< Its own, so that sound leaves the game's random sequence alone.
};

} // namespace Valdrenne::Engine
