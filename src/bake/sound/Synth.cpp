/*
 * Synthesizes one layer of a recipe and adds it to a signal. The layer's strike times are settled
 * first; then each strike is generated anew for each channel as a raw wave, coloured by saturation
 * and filters, shaped by its envelope and scaled to a peak of 1 before its gain applies. Pitch and
 * filters follow sweeps that are evaluated once per block. The random draws come from one shared
 * source, so changing their order changes the sound.
 */
#include "bake/sound/Synth.h"

#include "bake/sound/Filter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Valdrenne::Bake {
namespace {

constexpr float Tau = 2 * std::numbers::pi_v<float>;

/// Pitches and filters are retuned once in this many samples.
constexpr std::size_t Block = 32;

/// Seconds over which the end of a layer that sounds throughout a loop fades into its own start.
constexpr float Overlap = 2;

float Ratio(float semitones) {
    return std::exp2(semitones / 12);
}

float Swing(const Wobble& wobble, std::size_t sample) {
    return std::sin(Tau * wobble.Rate * static_cast<float>(sample) / SampleRate) * wobble.Depth;
}

float Progress(std::size_t sample, std::size_t count) {
    return static_cast<float>(sample) / static_cast<float>(count);
}

// Glides by equal ratios, which the ear hears as even steps: halfway from 100 to 400 Hz is 200.
// The sweep must not be empty and its values must be above 0. A single value is its own neighbour
// and stays constant.
float ValueAt(const Sweep& sweep, float progress) {
    const float position = progress * static_cast<float>(sweep.size() - 1);
    const auto index = static_cast<std::size_t>(position);
    const float next = sweep[std::min(index + 1, sweep.size() - 1)];
    return sweep[index] * std::pow(next / sweep[index], position - static_cast<float>(index));
}

/// Cycles a sample, for each block.
std::vector<float> PitchTrack(const Layer& layer, std::size_t count, float tuning, Dice& dice) {
    std::vector<float> steps;
    float rasp = 0;
    for (std::size_t i = 0; i < count; i += Block) {
        // Moves 15 % of the way to a new random target in each block, so the pitch wanders instead
        // of jumping. Such smoothing shrinks the spread to about 0.28 of the targets', which the
        // factor of 3 largely makes up for.
        rasp += (3 * layer.Rasp * dice.Signed() - rasp) * 0.15f;
        const float hertz = ValueAt(layer.Pitch, Progress(i, count)) * Ratio(Swing(layer.Vibrato, i) + rasp);
        steps.push_back(hertz * tuning / SampleRate);
    }
    return steps;
}

void AddPartials(Samples& samples, const std::vector<float>& steps, const std::vector<float>& partials) {
    for (std::size_t n = 0; n < partials.size(); ++n) {
        const auto rank = static_cast<float>(n);
        // Over the whole strike, partial n falls to exp(-1.2 n) of its starting level: the first
        // stays level, the second ends at 0.30.
        const double fall = std::exp(-1.2 * rank / static_cast<double>(samples.size()));
        double level = 1 / (1 + 0.35 * rank);
        float phase = 0;
        for (std::size_t i = 0; i < samples.size(); ++i) {
            const float step = steps[i / Block] * partials[n];
            // At half a cycle a sample or more, a partial would fold back as a false lower tone,
            // so it is left out while it is that high.
            if (step < 0.5f) {
                samples[i] += static_cast<float>(level) * std::sin(Tau * phase);
                // Keeps the phase below 1, where floats stay precise. One subtraction is enough
                // because the step is below 0.5.
                phase += phase + step >= 1 ? step - 1 : step;
            }
            level *= fall;
        }
    }
}

/// A sawtooth whose jump is rounded over a sample each side, which removes most of the aliasing.
float Sawtooth(float phase, float step) {
    const float after = std::max(0.0f, 1 - phase / step);
    const float before = std::max(0.0f, 1 - (1 - phase) / step);
    // With a step of 0.1, phase 0.95 gives 0.9 - 0.25 = 0.65 on the way down to 0 at the jump.
    return 2 * phase - 1 + after * after - before * before;
}

Samples Oscillate(const Layer& layer, std::size_t count, float tuning, Dice& dice) {
    Samples samples(count);
    const std::vector<float> steps = PitchTrack(layer, count, tuning, dice);
    // The phase of a saw, the last value of a rumble, or the level of a dying click.
    float state = 0;
    switch (layer.Wave) {
    case Waveform::Sine: AddPartials(samples, steps, layer.Partials); break;
    case Waveform::Saw:
        for (std::size_t i = 0; i < count; ++i) {
            samples[i] = Sawtooth(state, steps[i / Block]);
            state += steps[i / Block];
            state -= std::floor(state);
        }
        break;
    case Waveform::Noise: std::ranges::generate(samples, [&] { return dice.Signed(); }); break;
    case Waveform::Rumble:
        // A running sum of noise that leaks 1.5 % a sample, so the bass builds up but the sum
        // cannot drift away.
        std::ranges::generate(samples, [&] { return state = 0.985f * state + 0.1f * dice.Signed(); });
        break;
    case Waveform::Crackle:
        for (std::size_t i = 0; i < count; ++i) {
            // The step serves as a chance: a pitch of 441 is 0.01 a sample, or about 441 clicks a
            // second. A click halves in some 23 samples.
            state = dice.Unit() < steps[i / Block] ? dice.Unit() : state * 0.97f;
            state = state < 1e-4f ? 0 : state;
            samples[i] = state * dice.Signed();
        }
        break;
    }
    return samples;
}

void Sieve(Samples& samples, const Sweep& sweep, float tuning, float q, float Filter::Output::* output) {
    if (sweep.empty()) {
        return;
    }
    Filter filter;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // True for the first sample too, so the filter is tuned before it is used.
        if (i % Block == 0) {
            filter.Tune(ValueAt(sweep, Progress(i, samples.size())) * tuning, q);
        }
        samples[i] = filter.Process(samples[i]).*output;
    }
}

// Saturation comes first, so that the filters also shape the overtones it adds. `tuning` moves the
// filters along with the pitch, which keeps the character of a raised strike.
void Colour(Samples& samples, const Layer& layer, float tuning) {
    if (layer.Drive > 0) {
        std::ranges::transform(samples, samples.begin(), [&](float x) { return std::tanh(x * layer.Drive); });
    }
    if (!layer.Formants.empty()) {
        Samples voiced;
        for (const float formant : layer.Formants) {
            // Each formant filters its own copy of the source and the results are added; one after
            // another, they would remove each other's bands.
            Samples band = samples;
            Sieve(band, {formant}, tuning, layer.Q, &Filter::Output::Band);
            MixInto(voiced, band, 0, 1);
        }
        samples = std::move(voiced);
    }
    Sieve(samples, layer.BandPass, tuning, layer.Q, &Filter::Output::Band);
    Sieve(samples, layer.LowPass, tuning, Filter::FlatQ, &Filter::Output::Low);
    Sieve(samples, layer.HighPass, tuning, Filter::FlatQ, &Filter::Output::High);
}

float Envelope(const Layer& layer, float time, float length) {
    if (layer.Length == 0) {
        // Fading along a quarter sine keeps the power of two overlapping noises constant.
        const float edge = std::min(time, length - time);
        return edge < Overlap ? std::sin(edge / Overlap * Tau / 4) : 1;
    }
    if (time < layer.Attack) {
        // Rises from 0 to 1 along half a cosine, flat at both ends, and meets the decay at 1.
        return 0.5f - 0.5f * std::cos(time / layer.Attack * Tau / 2);
    }
    // With a decay of 3, the level halfway down is 0.5 cubed, or 0.125.
    return std::pow(std::max(0.0f, (length - time) / (length - layer.Attack)), layer.Decay);
}

/// One strike with a peak of 1, so that gains mean the same whatever the filters took away.
Samples Strike(const Layer& layer, float length, float tuning, Dice& dice) {
    Samples samples = Oscillate(layer, SampleCount(length), tuning, dice);
    Colour(samples, layer, tuning);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // The dip runs from 0 to the depth, so a tremolo only lowers the level: a depth of 0.5
        // moves it between 0.5 and 1.
        const float dip = layer.Tremolo.Depth > 0 ? (layer.Tremolo.Depth - Swing(layer.Tremolo, i)) / 2 : 0;
        samples[i] *= Envelope(layer, static_cast<float>(i) / SampleRate, length) * (1 - dip);
    }
    // A silent strike has no peak to divide by and stays as it is.
    if (const float peak = Peak(samples); peak > 0) {
        Amplify(samples, 1 / peak);
    }
    return samples;
}

std::vector<float> StrikeTimes(const Layer& layer, Dice& dice) {
    if (layer.Scatter == 0) {
        return layer.At;
    }
    // One strike somewhere in each equal share of the span: irregular, yet without clumps or long gaps.
    std::vector<float> times;
    for (int i = 0; i < layer.Scatter; ++i) {
        // With `At` from 0 to 2 and 4 strikes, the second falls between 0.5 and 1 second.
        const float share = (static_cast<float>(i) + dice.Unit()) / static_cast<float>(layer.Scatter);
        times.push_back(std::lerp(layer.At.front(), layer.At.back(), share));
    }
    return times;
}

} // namespace

void PlayLayer(Signal& signal, const Layer& layer, float loop, float semitones, Dice& dice) {
    // For a loop of 8 seconds the layer lasts 10; its last 2 fade out just as its first 2 fade in,
    // so they match once folded onto the start.
    const float length = layer.Length > 0 ? layer.Length : loop + Overlap;
    const std::vector<float> times = StrikeTimes(layer, dice);
    float level = layer.Gain;
    for (std::size_t n = 0; n < times.size(); ++n) {
        const float note = layer.Notes.empty() ? 0 : layer.Notes[n % layer.Notes.size()];
        // Drawn once per strike, outside the loop over the channels, so that both sides have the
        // same tuning.
        const float tuning = Ratio(semitones + note + layer.Spread * dice.Signed());
        const float force = layer.Scatter > 0 ? 1 - 0.5f * dice.Unit() : 1;
        float pan = layer.Scatter > 0 && signal.size() == 2 ? 0.7f * dice.Signed() : 0;
        // Each channel gets noise of its own, which is what makes a stereo sound wide.
        for (Samples& channel : signal) {
            MixInto(channel, Strike(layer, length, tuning, dice), SampleCount(times[n]), level * force * (1 - pan));
            // The sign flips for the second channel: a pan of 0.35 scales the left by 0.65 and the
            // right by 1.35.
            pan = -pan;
        }
        level *= layer.Fade;
    }
}

} // namespace Valdrenne::Bake
