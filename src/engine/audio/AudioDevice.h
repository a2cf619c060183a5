#pragma once

#include "base/math/Vector3.h"
#include "engine/audio/AudioClip.h"

namespace Valdrenne::Engine {

/// The OpenAL device that mixes the sounds. One exists at a time.
class AudioDevice {
public:
    static constexpr int RecorderRate = 44100;

    /// One sound being mixed; 0 is none, and is ignored wherever it is passed.
    using Channel = unsigned;

    /// Null when the machine has no sound output.
    static std::unique_ptr<AudioDevice> OpenSpeakers();
    /// A device that mixes only when `Record` asks it to.
    static std::unique_ptr<AudioDevice> OpenRecorder();

    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    /// `direction` is in the listener's space; zero is the middle. 0 when every channel is taken.
    Channel Start(const std::shared_ptr<const AudioClip>& clip, float pitch, bool loop, float gain, Vector3 direction);
    void Adjust(Channel channel, float gain, Vector3 direction);
    /// Frees the channel at once.
    void Stop(Channel channel);
    /// Frees the channel once its clip has ended.
    void LetFinish(Channel channel);

    /// Frees the finished channels, and the copies of clips that are gone.
    void Tidy();

    /// A recorder's next frames: left and right, interleaved.
    std::vector<float> Record(int frames);

private:
    struct State;

    explicit AudioDevice(std::unique_ptr<State> state);

    std::unique_ptr<State> state_;
};

} // namespace Valdrenne::Engine
