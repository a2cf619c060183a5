/*
 * Plays a score through FluidSynth into a stereo signal. The notes of each track become strikes
 * and lifts on the channel with the track's index, and the events of the tracks are then sorted
 * into one timeline. From there rendering and playing alternate: sound is produced up to the
 * sample of an event, and only then does the event change the synthesizer, which makes the timing
 * exact to the sample. Instruments must be seated before the first event is played.
 */
#include "bake/sound/Orchestra.h"

#include "bake/sound/Notation.h"
#include "base/Format.h"

#include <fluidsynth.h>

#include <algorithm>
#include <map>
#include <memory>
#include <stdexcept>

namespace Valdrenne::Bake {
namespace {

constexpr int DrumBank = 128;
constexpr int VolumeControl = 7;
constexpr int PanControl = 10;
constexpr int Channels = 32;
constexpr double ReleaseSeconds = 3;

/// A player is never quite on time or even in touch; without this the music sounds mechanical.
constexpr double MaxLateness = 0.012;
constexpr float MaxVelocityError = 4;

struct KeyEvent {
    std::size_t Sample;
    int Velocity; ///< 0 lifts the key.
    int Channel;
    int Key;

    // Members are compared in the order of their declaration. At the same sample a lift, with
    // velocity 0, thus sorts before a strike, and a repeated key is released before it sounds
    // again.
    auto operator<=>(const KeyEvent&) const = default;
};

void AddEvents(std::vector<KeyEvent>& events, const Score& score, int channel, Dice& dice) {
    const Track& track = score.Tracks[channel];
    const double beat = 60.0 / score.Tempo;
    for (const Note& note : ReadNotes(score, track)) {
        // The lower bound is 1 because 0 would turn the strike into a lift.
        const int velocity = std::clamp(note.Velocity + static_cast<int>(dice.Signed() * MaxVelocityError), 1, 127);
        events.push_back({SampleCount(note.Start * beat + dice.Unit() * MaxLateness), velocity, channel, note.Key});
        // At tempo 120, a note at beat 2 with length 1 and a ring of 0.5 is lifted at 2.5 * 0.5 =
        // 1.25 seconds.
        events.push_back({SampleCount((note.Start + note.Length * track.Ring) * beat), 0, channel, note.Key});
    }
}

class Synthesizer {
public:
    Synthesizer() {
        fluid_set_log_function(FLUID_WARN, nullptr, nullptr);
        fluid_settings_setnum(settings_.get(), "synth.sample-rate", SampleRate);
        fluid_settings_setint(settings_.get(), "synth.midi-channels", Channels);
        fluid_settings_setint(settings_.get(), "synth.reverb.active", 0);
        fluid_settings_setint(settings_.get(), "synth.chorus.active", 0);
        fluid_settings_setint(settings_.get(), "synth.lock-memory", 0);
        // Unpacking the whole font takes seconds; this way only the instruments in use are unpacked.
        fluid_settings_setint(settings_.get(), "synth.dynamic-sample-loading", 1);
        // The settings come first because the synthesizer reads them when it is created.
        synth_.reset(new_fluid_synth(settings_.get()));
        // The last argument leaves the programs of the channels alone; Seat selects them.
        font_ = synth_ ? fluid_synth_sfload(synth_.get(), SoundFont, 0) : FLUID_FAILED;
        if (font_ == FLUID_FAILED) {
            throw std::runtime_error(Format("cannot load the sound font {0}", SoundFont));
        }
    }

    void Seat(int channel, const Track& track) {
        const int bank = track.Drums ? DrumBank : 0;
        if (fluid_synth_program_select(synth_.get(), channel, font_, bank, track.Program) != FLUID_OK) {
            throw std::runtime_error(Format("no instrument has the program {0}", track.Program));
        }
        fluid_synth_cc(synth_.get(), channel, VolumeControl, std::clamp(track.Volume, 0, 127));
        // Pan -1, 0 and 1 become 1, 64 and 127.
        fluid_synth_cc(synth_.get(), channel, PanControl, std::clamp(64 + static_cast<int>(track.Pan * 63), 0, 127));
    }

    void Play(const KeyEvent& event) {
        // A key struck again while it rings is lifted by the last of its notes, not the first.
        int& holders = holders_[{event.Channel, event.Key}];
        // Two strikes of a key whose ringing overlaps count 1, 2, 1, 0, so the first lift is
        // passed over.
        holders += event.Velocity > 0 ? 1 : -1;
        if (event.Velocity > 0) {
            fluid_synth_noteon(synth_.get(), event.Channel, event.Key, event.Velocity);
        } else if (holders == 0) {
            fluid_synth_noteoff(synth_.get(), event.Channel, event.Key);
        }
    }

    void RenderUpTo(Signal& signal, std::size_t end) {
        // `end` must not lie before what is already rendered, or resizing would cut sound off; the
        // sorted events see to that. Events at the same sample render nothing between them.
        const std::size_t start = signal[0].size();
        signal[0].resize(end);
        signal[1].resize(end);
        if (end > start) {
            const int count = static_cast<int>(end - start);
            fluid_synth_write_float(synth_.get(), count, &signal[0][start], 0, 1, &signal[1][start], 0, 1);
        }
    }

private:
    std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)> settings_{new_fluid_settings(),
                                                                                  &delete_fluid_settings};
    // Declared after the settings, so that it is destroyed before them, as FluidSynth requires.
    std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)> synth_{nullptr, &delete_fluid_synth};
    int font_ = FLUID_FAILED;
    std::map<std::pair<int, int>, int> holders_;
};

} // namespace

Signal Perform(const Score& score, Dice& dice) {
    Synthesizer synthesizer;
    std::vector<KeyEvent> events;
    for (int channel = 0; channel < std::ssize(score.Tracks); ++channel) {
        try {
            // Checked inside the try block, so that this message also gets the index of the track.
            if (channel >= Channels) {
                throw std::runtime_error(Format("a score has {0} tracks at most", Channels));
            }
            AddEvents(events, score, channel, dice);
            synthesizer.Seat(channel, score.Tracks[channel]);
        } catch (const std::runtime_error& error) {
            throw std::runtime_error(Format("Music.Tracks[{0}]: {1}", channel, error.what()));
        }
    }
    std::ranges::sort(events);

    Signal signal(2);
    for (const KeyEvent& event : events) {
        synthesizer.RenderUpTo(signal, event.Sample);
        synthesizer.Play(event);
    }
    // The last lift only starts the release of its note, so rendering goes on for it to fade.
    synthesizer.RenderUpTo(signal, signal[0].size() + SampleCount(ReleaseSeconds));
    return signal;
}

} // namespace Valdrenne::Bake
