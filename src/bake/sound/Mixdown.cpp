/*
 * Renders a recipe into a finished signal of one or two channels. MixDown checks the recipe, adds
 * up layers and music, and then filters, reverberates, closes the loop or trims the tail, and sets
 * the loudness. One Dice, seeded by name and take, is handed through all layers and then the
 * music, so their order decides which numbers each of them draws. Every rule that is broken throws
 * with the name of its field.
 */
#include "bake/sound/Mixdown.h"

#include "bake/sound/Filter.h"
#include "bake/sound/Orchestra.h"
#include "bake/sound/Reverb.h"
#include "bake/sound/Synth.h"
#include "base/Format.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

namespace Valdrenne::Bake {
namespace {

// The messages below spell this limit out as 300 and have to change with it.
constexpr float MaxSeconds = 300;
constexpr float QuietestLoudness = -60;
constexpr float LowestAudible = 25;

/// The end of a sound is cut where it stays this far below its peak: 54 dB.
constexpr float TailLevel = 0.002f;
constexpr double TailFadeSeconds = 0.02;

/// Semitones by which the takes are raised, in turn.
constexpr std::array TakeTunings{0.0f, -1.1f, 1.0f, -0.4f, 1.8f, -1.9f};

void Require(bool holds, std::string_view field, std::string_view rule) {
    if (!holds) {
        throw std::runtime_error(Format("{0}: {1}", field, rule));
    }
}

// NaN fails both comparisons and is refused as well.
bool IsTime(float seconds) {
    return seconds >= 0 && seconds <= MaxSeconds;
}

void Validate(const Layer& layer, const std::string& path, bool loops) {
    const std::array<std::pair<const char*, const std::vector<float>*>, 6> frequencies{{{"Pitch", &layer.Pitch},
                                                                                        {"Partials", &layer.Partials},
                                                                                        {"LowPass", &layer.LowPass},
                                                                                        {"HighPass", &layer.HighPass},
                                                                                        {"BandPass", &layer.BandPass},
                                                                                        {"Formants", &layer.Formants}}};
    for (const auto& [name, values] : frequencies) {
        // An empty list passes, so the filters may be left out; that is why Pitch is asked for a
        // value separately below.
        Require(std::ranges::all_of(*values, [](float value) { return value > 0; }), path + name, "must be above 0");
    }
    Require(!layer.Pitch.empty(), path + "Pitch", "needs a value");
    Require(layer.Q > 0, path + "Q", "must be above 0");
    Require(layer.Decay > 0, path + "Decay", "must be above 0");
    Require(!layer.At.empty() && std::ranges::all_of(layer.At, IsTime), path + "At", "needs times from 0 to 300");
    // A length of 0 is accepted only in a recipe that loops.
    Require(IsTime(layer.Length) && (layer.Length > layer.Attack || (loops && layer.Length == 0)), path + "Length",
            "must be longer than the attack, and at most 300");
}

void Validate(const Recipe& recipe) {
    Require(IsTime(recipe.Loop), "Loop", "must be from 0 to 300");
    Require(IsTime(recipe.Reverb.Time) && recipe.Reverb.Time > 0, "Reverb.Time", "must be above 0, and at most 300");
    Require(recipe.Loudness >= QuietestLoudness, "Loudness", "is too low to be heard");
    for (std::size_t i = 0; i < recipe.Layers.size(); ++i) {
        // The path leads the message, as in "Layers[2].Q: must be above 0".
        Validate(recipe.Layers[i], Format("Layers[{0}].", i), recipe.Loop > 0);
    }
    if (recipe.Music) {
        Require(recipe.Music->Tempo > 0, "Music.Tempo", "must be above 0");
        Require(recipe.Music->BeatsPerBar > 0, "Music.BeatsPerBar", "must be above 0");
    }
}

void AddMusic(Signal& signal, const Score& score, Dice& dice) {
    const Signal music = Perform(score, dice);
    const float peak = Peak(music);
    // Also guards the division below, which brings the music to a peak of 1 however loud the score
    // came out.
    Require(peak > 1e-5f, "Music", "is silent");
    MixInto(signal.front(), music.front(), 0, 1 / peak);
    // In a mono sound front and back are the same channel, which then receives both sides of the
    // music.
    MixInto(signal.back(), music.back(), 0, 1 / peak);
}

/// What cannot be heard would only take up headroom.
void RemoveSubsonics(Samples& samples) {
    // One filter for each channel, since it carries state from sample to sample.
    Filter filter;
    filter.Tune(LowestAudible, Filter::FlatQ);
    for (float& sample : samples) {
        sample = filter.Process(sample).High;
    }
}

void FoldIntoLoop(Signal& signal, std::size_t count) {
    for (Samples& channel : signal) {
        for (std::size_t i = count; i < channel.size(); ++i) {
            // What rings on past the end is added to the start, as it would sound on the next
            // pass: in a loop of 1000 samples, sample 2300 goes to 300. The seam stays unbroken
            // that way.
            channel[i % count] += channel[i];
        }
        channel.resize(count);
    }
}

void TrimTail(Signal& signal) {
    const float threshold = Peak(signal) * TailLevel;
    std::size_t count = signal.front().size();
    // Both channels have to be quiet, so that they stay equally long. The comparison is strict and
    // the threshold lies below the peak, so the search stops at the loudest sample at the latest.
    while (std::max(std::abs(signal.front()[count - 1]), std::abs(signal.back()[count - 1])) < threshold) {
        --count;
    }
    // At most half of what is left, so that a very short sound keeps its beginning. The last
    // sample becomes exactly 0.
    const std::size_t fade = std::min(count / 2, SampleCount(TailFadeSeconds));
    for (Samples& channel : signal) {
        channel.resize(count);
        for (std::size_t i = 0; i < fade; ++i) {
            channel[count - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
        }
    }
}

void SetLoudness(Signal& signal, float loudness) {
    // Decibels into a factor: 6 dB too quiet gives about 2.
    const float gain = std::pow(10.0f, (loudness - Loudness(signal)) / 20);
    for (Samples& channel : signal) {
        Amplify(channel, gain);
    }
    const float peak = Peak(signal);
    // Too loud a sound is refused, not limited: a peak of 1.26 is reported as 2.0 dB.
    Require(peak <= 1, "Loudness", Format("the sound clips by {0:F1} dB", 20 * std::log10(peak)));
}

} // namespace

Signal MixDown(const Recipe& recipe, std::string_view name, int take) {
    Validate(recipe);
    Dice dice(Format("{0} {1}", name, take));
    Signal signal(recipe.Stereo ? 2 : 1);
    for (const Layer& layer : recipe.Layers) {
        // Take 0 is the recipe as written and draws nothing here. Take 7 uses entry 1, -1.1, and
        // each layer strays from it by up to 0.7 on its own, which keeps repeated takes from
        // sounding like one recording. Music is not retuned.
        const float semitones = take == 0 ? 0 : TakeTunings[take % TakeTunings.size()] + 0.7f * dice.Signed();
        PlayLayer(signal, layer, recipe.Loop, semitones, dice);
    }
    if (recipe.Music) {
        AddMusic(signal, *recipe.Music, dice);
    }
    // Asked after both, so that a recipe may consist of layers or of music alone.
    Require(Peak(signal) > 0, "Layers", "the sound is silent");

    std::ranges::for_each(signal, RemoveSubsonics);
    // Comes before the ending is dealt with, so that the reverb's tail is folded into the loop or
    // trimmed along with the rest.
    Reverberate(signal, recipe.Reverb);
    if (const std::size_t loop = SampleCount(recipe.Loop); loop > 0) {
        FoldIntoLoop(signal, loop);
    } else {
        TrimTail(signal);
    }
    // Last, because every step before it changes the loudness.
    SetLoudness(signal, recipe.Loudness);
    return signal;
}

} // namespace Valdrenne::Bake
