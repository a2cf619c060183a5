#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <vector>

namespace Valdrenne::Bake {

constexpr int SampleRate = 44100;

/// Full scale is 1.
using Samples = std::vector<float>;

/// One or two channels.
using Signal = std::vector<Samples>;

std::size_t SampleCount(double seconds);
float Peak(std::span<const float> samples);
float Peak(const Signal& signal);

/// The power of the loudest tenth of a second in dB below full scale, without the deep bass that is barely heard.
float Loudness(const Signal& signal);

void Amplify(std::span<float> samples, float gain);

/// Adds `samples` from the index `start` on, lengthening `target` as needed.
void MixInto(Samples& target, std::span<const float> samples, std::size_t start, float gain);

/// A 16-bit WAV file of channels that are equally long and within full scale.
std::string EncodeWav(const Signal& signal);

} // namespace Valdrenne::Bake
