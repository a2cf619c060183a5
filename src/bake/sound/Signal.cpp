/*
 * Measures, scales, mixes and encodes sound held as one vector of floats per channel. Levels are
 * taken per channel and the highest counts, so a stereo sound is as loud as its louder side.
 * Encoding expects a signal that has at least one channel and already fits full scale, since it
 * does not clamp.
 */
#include "bake/sound/Signal.h"

#include "bake/sound/Filter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace Valdrenne::Bake {
namespace {

void AppendLittleEndian(std::string& bytes, std::size_t value, int size) {
    for (int i = 0; i < size; ++i) {
        // The lowest byte goes first: 44100, or 0xAC44, in 4 bytes is 44 AC 00 00.
        bytes.push_back(static_cast<char>(value >> (8 * i)));
    }
}

} // namespace

std::size_t SampleCount(double seconds) {
    return static_cast<std::size_t>(std::llround(seconds * SampleRate));
}

float Peak(std::span<const float> samples) {
    float peak = 0;
    for (const float sample : samples) {
        peak = std::max(peak, std::abs(sample));
    }
    return peak;
}

float Peak(const Signal& signal) {
    float peak = 0;
    for (const Samples& channel : signal) {
        peak = std::max(peak, Peak(channel));
    }
    return peak;
}

float Loudness(const Signal& signal) {
    constexpr float BassCut = 70;
    constexpr std::size_t Window = SampleRate / 10;
    double loudest = 0;
    for (const Samples& channel : signal) {
        Filter filter;
        filter.Tune(BassCut, Filter::FlatQ);
        std::vector<double> recent(Window);
        double energy = 0;
        for (std::size_t i = 0; i < channel.size(); ++i) {
            const double sample = filter.Process(channel[i]).High;
            // `recent` is a ring of the last 4410 squares. Swapping the oldest for the newest
            // keeps `energy` the sum over the window without adding it up anew for each sample.
            energy += sample * sample - recent[i % Window];
            recent[i % Window] = sample * sample;
            loudest = std::max(loudest, energy);
        }
    }
    // A full-scale sine has a mean square of 0.5 and gives about -3 dB; silence gives minus
    // infinity.
    return static_cast<float>(10 * std::log10(loudest / Window));
}

void Amplify(std::span<float> samples, float gain) {
    for (float& sample : samples) {
        sample *= gain;
    }
}

void MixInto(Samples& target, std::span<const float> samples, std::size_t start, float gain) {
    // Taking the larger size means the target never shrinks; a gap before `start` is filled with
    // zeros.
    target.resize(std::max(target.size(), start + samples.size()));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        target[start + i] += samples[i] * gain;
    }
}

std::string EncodeWav(const Signal& signal) {
    const std::size_t frames = signal.front().size();
    const std::size_t frameSize = signal.size() * sizeof(std::int16_t);

    std::string bytes = "RIFF";
    // The size leaves out the first 8 bytes: 4 for "WAVE", 24 for the format chunk and 8 for the
    // head of the data make 36.
    AppendLittleEndian(bytes, 36 + frames * frameSize, 4);
    bytes += "WAVEfmt ";
    AppendLittleEndian(bytes, 16, 4); // The size of this chunk.
    AppendLittleEndian(bytes, 1, 2);  // Plain samples.
    AppendLittleEndian(bytes, signal.size(), 2);
    AppendLittleEndian(bytes, SampleRate, 4);
    AppendLittleEndian(bytes, SampleRate * frameSize, 4);
    AppendLittleEndian(bytes, frameSize, 2);
    AppendLittleEndian(bytes, 16, 2); // Bits a sample.
    bytes += "data";
    AppendLittleEndian(bytes, frames * frameSize, 4);
    for (std::size_t frame = 0; frame < frames; ++frame) {
        for (const Samples& channel : signal) {
            // Channels alternate within a frame. -0.5 becomes -16384, stored as 00 C0.
            AppendLittleEndian(bytes, static_cast<std::uint16_t>(std::lround(channel[frame] * INT16_MAX)), 2);
        }
    }
    return bytes;
}

} // namespace Valdrenne::Bake
