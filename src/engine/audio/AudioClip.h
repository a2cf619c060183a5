#pragma once

#include "engine/assets/Assets.h"

#include <cstdint>

namespace Valdrenne::Engine {

/// A recording, held whole in memory.
class AudioClip final : public Asset {
public:
    /// `samples` holds one or two channels, interleaved.
    AudioClip(std::vector<std::int16_t> samples, int channels, int sampleRate)
        : samples_(std::move(samples)), channels_(channels), sampleRate_(sampleRate) {}

    const std::vector<std::int16_t>& Samples() const { return samples_; }
    int Channels() const { return channels_; }
    int SampleRate() const { return sampleRate_; }

    /// In seconds.
    float Length() const { return static_cast<float>(samples_.size()) / static_cast<float>(channels_ * sampleRate_); }

private:
    std::vector<std::int16_t> samples_;
    int channels_;
    int sampleRate_;
};

/// Reads a WAV file of 16-bit samples in mono or stereo.
std::shared_ptr<Asset> LoadAudioClip(const AssetFile& file);

} // namespace Valdrenne::Engine
