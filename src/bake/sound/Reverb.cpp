#include "bake/sound/Reverb.h"

#include <array>
#include <cmath>
#include <numeric>

namespace Valdrenne::Bake {
namespace {

/// In samples. All are prime, so that their echoes seldom coincide.
constexpr std::array<std::size_t, 8> LineLengths{887, 1117, 1361, 1609, 1871, 2213, 2591, 3001};
constexpr std::array<std::size_t, 3> DiffuserLengths{149, 263, 401};

/// The share of the treble that survives each reflection.
constexpr float Brightness = 0.55f;

/// Inaudible; it keeps a dying echo out of the denormal range, where arithmetic is very slow.
constexpr float Floor = 1e-18f;

class DelayLine {
public:
    explicit DelayLine(std::size_t length) : samples_(length) {}

    float Oldest() const { return samples_[position_]; }

    void Push(float sample) {
        samples_[position_] = sample;
        position_ = position_ + 1 == samples_.size() ? 0 : position_ + 1;
    }

private:
    Samples samples_;
    std::size_t position_ = 0;
};

/// Delay lines that all feed each other, behind all-pass filters that smear a click into a wash.
class Network {
public:
    explicit Network(float time)
        : diffusers_(DiffuserLengths.begin(), DiffuserLengths.end()), lines_(LineLengths.begin(), LineLengths.end()) {
        for (std::size_t i = 0; i < LineLengths.size(); ++i) {
            losses_[i] = std::pow(0.001f, static_cast<float>(LineLengths[i]) / (time * SampleRate));
        }
    }

    /// The left and right echoes.
    std::array<float, 2> Process(float input) {
        for (DelayLine& diffuser : diffusers_) {
            const float fed = input + 0.6f * diffuser.Oldest() + Floor;
            input = diffuser.Oldest() - 0.6f * fed;
            diffuser.Push(fed);
        }
        for (std::size_t i = 0; i < lines_.size(); ++i) {
            echoes_[i] += (lines_[i].Oldest() * losses_[i] - echoes_[i]) * Brightness;
        }

        // A Householder reflection mixes the lines without adding or losing energy.
        const float shared = std::accumulate(echoes_.begin(), echoes_.end(), 0.0f) * 2 / LineLengths.size();
        std::array<float, 2> sides{};
        for (std::size_t i = 0; i < lines_.size(); ++i) {
            lines_[i].Push(echoes_[i] - shared + (i % 3 == 0 ? -input : input));
            sides[i % 2] += (i % 4 < 2 ? echoes_[i] : -echoes_[i]) / 2;
        }
        return sides;
    }

private:
    std::vector<DelayLine> diffusers_;
    std::vector<DelayLine> lines_;
    std::array<float, LineLengths.size()> losses_{};
    std::array<float, LineLengths.size()> echoes_{};
};

} // namespace

void Reverberate(Signal& signal, const Room& room) {
    if (room.Mix <= 0) {
        return;
    }
    const std::size_t count = signal.front().size() + SampleCount(room.Time);
    for (Samples& channel : signal) {
        channel.resize(count);
    }
    Network network(room.Time);
    for (std::size_t i = 0; i < count; ++i) {
        const std::array<float, 2> echoes = network.Process((signal.front()[i] + signal.back()[i]) / 2);
        for (std::size_t side = 0; side < signal.size(); ++side) {
            signal[side][i] += echoes[side] * room.Mix;
        }
    }
}

} // namespace Valdrenne::Bake
