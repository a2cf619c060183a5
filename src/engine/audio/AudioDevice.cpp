/*
 * Mixes clips through OpenAL, to the speakers or, for a recorder, into memory. `State` owns the
 * device, its context, one buffer for each clip in use and the list of busy sources. `Start`
 * uploads a clip when it is first needed and returns the name of an OpenAL source as the channel,
 * which the other calls take. `LetFinish` only marks a channel, so `Tidy` has to run regularly to
 * free it.
 */
#include "engine/audio/AudioDevice.h"

#include "base/Log.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

namespace Valdrenne::Engine {
namespace {

constexpr std::size_t MaxChannels = 64;

/// Each sound system that is tried and found missing complains on standard error, with no switch to stop it. Setting
/// ALSOFT_LOGLEVEL lets them speak.
ALCdevice* OpenDefaultDeviceQuietly() {
    // -1 means that nothing is to be redirected, either because the variable is set or because
    // standard error could not be duplicated.
    const int console = std::getenv("ALSOFT_LOGLEVEL") ? -1 : fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
    if (console < 0) {
        return alcOpenDevice(nullptr);
    }
    // The redirection holds for the whole process until `console` is put back below. If this open
    // fails, the messages are merely heard.
    if (const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC); nowhere >= 0) {
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    ALCdevice* device = alcOpenDevice(nullptr);
    dup2(console, STDERR_FILENO);
    close(console);
    return device;
}

} // namespace

struct AudioDevice::State {
    // The clip is held weakly, so that an upload does not keep it in memory.
    struct Upload {
        std::weak_ptr<const AudioClip> Clip;
        ALuint Buffer;
    };

    struct Busy {
        ALuint Source;
        std::shared_ptr<const AudioClip> Clip; ///< Keeps the upload from being freed.
        bool Finishing = false;
    };

    std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)> Device{nullptr, &alcCloseDevice};
    // Declared after the device and so destroyed before it, as OpenAL requires.
    std::unique_ptr<ALCcontext, decltype(&alcDestroyContext)> Context{nullptr, &alcDestroyContext};
    std::vector<Upload> Uploads;
    std::vector<Busy> Channels;

    // Takes over `device`, which may be null. On failure the state is dropped, which closes
    // whatever was opened.
    static std::unique_ptr<State> Open(ALCdevice* device, const ALCint* attributes) {
        auto state = std::make_unique<State>();
        state->Device.reset(device);
        state->Context.reset(device ? alcCreateContext(device, attributes) : nullptr);
        // The `al` calls act on the current context, so this has to come before the first of them.
        if (!state->Context || !alcMakeContextCurrent(state->Context.get())) {
            return nullptr;
        }
        alDistanceModel(AL_NONE); // Distance is already in the gains.
        return state;
    }

    ALuint BufferOf(const std::shared_ptr<const AudioClip>& clip) {
        // An expired entry locks to null and matches no clip, so a new clip at a reused address
        // never gets an old buffer.
        const auto known = std::ranges::find(Uploads, clip, [](const Upload& upload) { return upload.Clip.lock(); });
        if (known != Uploads.end()) {
            return known->Buffer;
        }
        ALuint buffer = 0;
        alGenBuffers(1, &buffer);
        alBufferData(buffer, clip->Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, clip->Samples().data(),
                     static_cast<ALsizei>(clip->Samples().size() * sizeof(std::int16_t)), clip->SampleRate());
        Uploads.push_back({clip, buffer});
        return buffer;
    }
};

std::unique_ptr<AudioDevice> AudioDevice::OpenSpeakers() {
    // The limiter turns a pile of loud hits down, where they would otherwise clip.
    constexpr std::array<ALCint, 3> Attributes{ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0};
    auto state = State::Open(OpenDefaultDeviceQuietly(), Attributes.data());
    if (!state) {
        Log::Info("There is no sound output, so the game is silent. ALSOFT_LOGLEVEL=3 shows why.");
    }
    // `std::make_unique` cannot reach the private constructor.
    return std::unique_ptr<AudioDevice>(state ? new AudioDevice(std::move(state)) : nullptr);
}

std::unique_ptr<AudioDevice> AudioDevice::OpenRecorder() {
    constexpr std::array<ALCint, 7> Attributes{ALC_FORMAT_CHANNELS_SOFT,
                                               ALC_STEREO_SOFT,
                                               ALC_FORMAT_TYPE_SOFT,
                                               ALC_FLOAT_SOFT,
                                               ALC_FREQUENCY,
                                               RecorderRate,
                                               0};
    // A loopback device renders only on request, in the format and at the rate that the attributes
    // give.
    auto state = State::Open(alcLoopbackOpenDeviceSOFT(nullptr), Attributes.data());
    return std::unique_ptr<AudioDevice>(state ? new AudioDevice(std::move(state)) : nullptr);
}

AudioDevice::AudioDevice(std::unique_ptr<State> state) : state_(std::move(state)) {}

// The sources go first, because a buffer that is attached to one cannot be deleted. The context
// must then stop being current before `state_` destroys it.
AudioDevice::~AudioDevice() {
    while (!state_->Channels.empty()) {
        Stop(state_->Channels.back().Source);
    }
    for (const State::Upload& upload : state_->Uploads) {
        alDeleteBuffers(1, &upload.Buffer);
    }
    alcMakeContextCurrent(nullptr);
}

// Marked channels count towards the limit until `Tidy` frees them.
AudioDevice::Channel AudioDevice::Start(const std::shared_ptr<const AudioClip>& clip, float pitch, bool loop,
                                        float gain, Vector3 direction) {
    ALuint source = 0;
    if (state_->Channels.size() < MaxChannels) {
        alGenSources(1, &source);
    }
    if (source == 0) {
        return 0;
    }
    state_->Channels.push_back({source, clip});
    alSourcei(source, AL_BUFFER, static_cast<ALint>(state_->BufferOf(clip)));
    // Positions are relative to the listener, so the listener itself never has to be moved.
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSourcei(source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE); // Stereo keeps its width.
    alSourcei(source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
    alSourcef(source, AL_PITCH, pitch);
    Adjust(source, gain, direction);
    alSourcePlay(source);
    return source;
}

void AudioDevice::Adjust(Channel channel, float gain, Vector3 direction) {
    if (channel != 0) {
        alSourcef(channel, AL_GAIN, gain);
        alSource3f(channel, AL_POSITION, direction.x, direction.y, -direction.z); // OpenAL is right-handed.
    }
}

void AudioDevice::Stop(Channel channel) {
    // 0 and channels that are no longer listed match nothing, so nothing is deleted for them.
    if (std::erase_if(state_->Channels, [&](const State::Busy& busy) { return busy.Source == channel; }) > 0) {
        alDeleteSources(1, &channel);
    }
}

void AudioDevice::LetFinish(Channel channel) {
    const auto busy = std::ranges::find(state_->Channels, channel, &State::Busy::Source);
    if (busy != state_->Channels.end()) {
        busy->Finishing = true;
    }
}

void AudioDevice::Tidy() {
    // Runs backwards because `Stop` erases the entry at `i`, which shifts only those already
    // visited. `busy` dangles after that call.
    for (auto i = std::ssize(state_->Channels) - 1; i >= 0; --i) {
        const State::Busy& busy = state_->Channels[i];
        // An unmarked channel keeps this value and stays, even if its source has stopped by
        // itself.
        ALint playState = AL_PLAYING;
        if (busy.Finishing) {
            alGetSourcei(busy.Source, AL_SOURCE_STATE, &playState);
        }
        if (playState != AL_PLAYING) {
            Stop(busy.Source);
        }
    }
    // Comes after the channels, since freeing one may release the last hold on its clip. No source
    // still uses the buffer of an expired clip.
    std::erase_if(state_->Uploads, [](const State::Upload& upload) {
        if (upload.Clip.expired()) {
            alDeleteBuffers(1, &upload.Buffer);
        }
        return upload.Clip.expired();
    });
}

// The two floats per frame match the stereo float format set in `OpenRecorder`: 44100 frames are
// one second and fill 88200 floats.
std::vector<float> AudioDevice::Record(int frames) {
    std::vector<float> samples(2 * static_cast<std::size_t>(frames));
    alcRenderSamplesSOFT(state_->Device.get(), samples.data(), frames);
    return samples;
}

} // namespace Valdrenne::Engine
