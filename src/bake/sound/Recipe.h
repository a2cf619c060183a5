#pragma once

#include "base/reflect/Type.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Valdrenne::Bake {

enum class Waveform {
    Sine, ///< With `Partials`, struck metal, wood or glass.
    Saw,  ///< With `Formants`, a voice.
    Noise,
    Rumble,  ///< Noise with most of its power in the bass.
    Crackle, ///< Random clicks, `Pitch` of them a second.
};

/// Frequencies in Hz, spread evenly over a layer's length; the value glides from each to the next.
using Sweep = std::vector<float>;

/// A periodic change of pitch or level.
struct Wobble {
    static void Describe(TypeBuilder<Wobble>& type);

    float Rate = 0;  ///< Hz.
    float Depth = 0; ///< Semitones of pitch, or a share of the level.
};

/// One ingredient of a sound: a wave, filtered and shaped, struck once or many times. Times are in seconds.
struct Layer {
    static void Describe(TypeBuilder<Layer>& type);

    Waveform Wave = Waveform::Sine;
    Sweep Pitch{440};
    std::vector<float> Partials{1}; ///< A sine's overtones as multiples of the pitch. Later ones die sooner.
    Wobble Vibrato;
    float Rasp = 0;  ///< Semitones of quick random change in pitch.
    float Drive = 0; ///< Saturation, ahead of the filters; 1 is warm, 10 is harsh.

    Sweep LowPass;
    Sweep HighPass;
    Sweep BandPass;
    std::vector<float> Formants; ///< Fixed resonances side by side.
    float Q = 1;                 ///< The sharpness of the band and the formants.

    float Length = 0; ///< 0 in a loop: sounds throughout.
    float Attack = 0.002f;
    float Decay = 3; ///< The power of the fall after the attack: 1 is a straight line, 6 a sharp hit.
    Wobble Tremolo;
    float Gain = 1; ///< The layer's peak, against the other layers'.

    std::vector<float> At{0}; ///< When it is struck.
    std::vector<float> Notes; ///< Semitones by which the strikes are raised, in turn.
    int Scatter = 0;          ///< Strikes it this often at random, between the first and last time of `At`.
    float Spread = 0;         ///< Semitones by which a strike is out of tune at most.
    float Fade = 1;           ///< Each strike's level against the one before.
};

/// The part of one instrument of the General MIDI set.
struct Track {
    static void Describe(TypeBuilder<Track>& type);

    std::string Name; ///< For the reader only.
    int Program = 0;  ///< From 0.
    bool Drums = false;
    int Volume = 100; ///< 0 to 127.
    float Pan = 0;    ///< -1 is left, 1 right.
    float Ring = 1;   ///< How long a note is held, against its written length.
    std::vector<std::string> Notes;
};

struct Score {
    static void Describe(TypeBuilder<Score>& type);

    float Tempo = 120; ///< Beats a minute.
    int BeatsPerBar = 4;
    std::map<std::string, std::string> Phrases;
    std::vector<Track> Tracks;
};

struct Room {
    static void Describe(TypeBuilder<Room>& type);

    float Mix = 0;     ///< The level of the echoes against the sound's own.
    float Time = 0.8f; ///< Seconds they take to fall by 60 dB.
};

/// A file of content/Sound.
struct Recipe {
    static void Describe(TypeBuilder<Recipe>& type);

    float Loudness = -20; ///< Of the loudest tenth of a second, in dB below full scale.
    int Takes = 0;        ///< Further clips, numbered from 1, that differ in tuning and noise.
    bool Stereo = false;
    float Loop = 0; ///< Seconds after which it repeats; what rings on past them is folded into the start.
    Room Reverb;
    std::vector<Layer> Layers;
    std::optional<Score> Music;
};

} // namespace Valdrenne::Bake
