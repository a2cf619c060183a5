/*
 * Mixes small recipes and measures the samples: peak, length, and the strength of one frequency
 * against another in a stretch of time. Notation is also read on its own, and bad recipes are
 * matched by their messages.
 */
#include "bake/sound/Mixdown.h"
#include "bake/sound/Notation.h"

#include <gmock/gmock.h>

#include <cmath>
#include <complex>

namespace Valdrenne::Bake {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

Samples Mix(const Recipe& recipe) {
    return MixDown(recipe, "Test", 0).front();
}

/// The amplitude of the frequencies within 3 % of `hertz`, between two times.
double Strength(const Samples& samples, double hertz, double from, double to) {
    // Correlates the samples with 13 frequencies, 0.5 % apart, and adds up their power, so a tone
    // slightly off pitch still counts. The tests compare results with each other and not with a
    // fixed level.
    double power = 0;
    for (int step = -6; step <= 6; ++step) {
        std::complex<double> sum;
        for (std::size_t i = SampleCount(from); i < SampleCount(to); ++i) {
            const double turns = hertz * (1 + 0.005 * step) * static_cast<double>(i) / SampleRate;
            sum += std::polar(1.0, 2 * M_PI * turns) * static_cast<double>(samples.at(i));
        }
        power += std::norm(sum);
    }
    return std::sqrt(power) / (to - from);
}

TEST(SoundTest, StrikesHaveTheirTimePitchAndLevel) {
    // Note 12 is an octave up, so the second strike sounds at 2000 Hz.
    const Samples samples =
        Mix({.Layers = {{.Pitch = {1000}, .Length = 0.4f, .Decay = 0.001f, .At = {0, 0.5f}, .Notes = {0, 12}}}});
    // The -20 dB give an effective level of 0.1, and a sine's peak is sqrt(2) times that.
    EXPECT_NEAR(Peak(samples), 0.1 * std::sqrt(2), 0.005) << "a sine at -20 dB";
    EXPECT_GT(Strength(samples, 1000, 0.1, 0.3), 20 * Strength(samples, 2000, 0.1, 0.3));
    EXPECT_GT(Strength(samples, 2000, 0.6, 0.8), 20 * Strength(samples, 1000, 0.6, 0.8));
    EXPECT_EQ(samples.back(), 0);
}

TEST(SoundTest, ABandSweepsAndARoomRingsOn) {
    // Four band points divide the second into thirds: 400 Hz, the sweep, then 4000 Hz. The windows
    // below lie in the first and last.
    Recipe recipe{.Layers = {{.Wave = Waveform::Noise, .BandPass = {400, 400, 4000, 4000}, .Q = 8, .Length = 1}}};
    const Samples dry = Mix(recipe);
    EXPECT_GT(Strength(dry, 400, 0.05, 0.3), 5 * Strength(dry, 4000, 0.05, 0.3));
    EXPECT_GT(Strength(dry, 4000, 0.68, 0.8), 5 * Strength(dry, 400, 0.68, 0.8));
    recipe.Reverb = {.Mix = 0.5f, .Time = 2};
    EXPECT_GT(Mix(recipe).size(), dry.size() + SampleCount(0.3));
}

TEST(SoundTest, ALoopHasNoSeam) {
    const Samples samples = Mix({.Loop = 4, .Layers = {{.Wave = Waveform::Noise, .LowPass = {300}}}});
    ASSERT_EQ(samples.size(), SampleCount(4));
    // The low-pass keeps neighbouring samples close, so a large step from the last to the first
    // would be heard as a click.
    EXPECT_LT(std::abs(samples.front() - samples.back()), 0.02);
    for (std::size_t start = 0; start < samples.size(); start += SampleRate / 4) {
        // A fade at the joint would show as a quarter second that is too quiet.
        EXPECT_GT(Peak(std::span(samples).subspan(start, SampleRate / 4)), 0.5 * Peak(samples)) << start;
    }
}

TEST(SoundTest, TheSoundFontPlaysTheWrittenNotes) {
    // At tempo 60 a beat is 1 second, and C5 takes over the length of A4, so the pitch changes at
    // 1.
    const Samples samples = Mix({.Music = Score{.Tempo = 60, .Tracks = {{.Program = 73, .Notes = {"A4:1 C5"}}}}});
    EXPECT_GT(Strength(samples, 440, 0.3, 0.8), 10 * Strength(samples, 523.3, 0.3, 0.8));
    EXPECT_GT(Strength(samples, 523.3, 1.4, 1.9), 10 * Strength(samples, 440, 1.4, 1.9));
}

TEST(SoundTest, ReadsNotation) {
    const Score score{.BeatsPerBar = 3, .Phrases = {{"Turn", "F#3:1/2 Bb3"}}};
    // A note is start, length, key and velocity. The rest fills the first bar to 3 beats, the
    // second text goes on from there, and the phrase of 1 beat is played twice at velocity 40.
    const std::vector<Note> expected{{0, 2, 60, 80},     {0, 2, 64, 80},   {3, 0.5, 54, 40},
                                     {3.5, 0.5, 58, 40}, {4, 0.5, 54, 40}, {4.5, 0.5, 58, 40}};
    EXPECT_EQ(ReadNotes(score, {.Notes = {"C4+E4:2 -:1 |", "v40 $Turn*2"}}), expected);
}

TEST(SoundTest, RefusesWhatCannotBeHeardCleanly) {
    const auto music = [](const char* notes) {
        return Recipe{.Music = Score{.Phrases = {{"Self", "$Self"}}, .Tracks = {{.Notes = {notes}}}}};
    };
    // At -2 dB the sine's peak is 0.794 * 1.414, about 1.12, which is over 1. A bar has 4 beats by
    // default, so D4:3 leaves bar 2 short. Tracks count from 0, so the 33rd is 32.
    const std::vector<std::pair<Recipe, std::string>> cases{
        {{.Loudness = -2, .Layers = {{.Length = 1}}}, "Loudness: the sound clips"},
        {{.Layers = {{.Length = 1, .Gain = 0}}}, "silent"},
        {{}, "silent"},
        {{.Layers = {{.Length = 1}, {}}}, "Layers[1].Length"},
        {{.Layers = {{.Pitch = {100, 0}, .Length = 1}}}, "Layers[0].Pitch"},
        {music("C4:4 | D4:3 |"), "Music.Tracks[0]: bar 2"},
        {music("H4"), "\"H4\" is no note"},
        {music("C4:1/0"), "whole number"},
        {music("$Self"), "contains itself"},
        {{.Music = Score{.Tracks = std::vector<Track>(33, {.Notes = {"C4"}})}}, "Music.Tracks[32]: a score has 32"},
    };
    for (const auto& [recipe, fault] : cases) {
        EXPECT_THAT([&] { Mix(recipe); }, ThrowsMessage<std::runtime_error>(HasSubstr(fault)));
    }
}

} // namespace
} // namespace Valdrenne::Bake
