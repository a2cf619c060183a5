/*
 * Turns the text of a track into notes timed in beats. One reader goes through the lines of the
 * track and carries a pending note along: a word changes its velocity, checks its position against
 * the bar, opens a phrase, or writes it out for the keys of a chord and moves it on. Phrases are
 * read by the same code one level deeper, so what they change still holds after them.
 */
#include "bake/sound/Notation.h"

#include "base/Format.h"

#include <charconv>
#include <cmath>
#include <sstream>
#include <stdexcept>
#include <utility>

namespace Valdrenne::Bake {
namespace {

constexpr int MaxPhraseDepth = 8;
constexpr int MaxMidiValue = 127;
constexpr double BeatTolerance = 1e-6;

/// What comes before and after the first separator; the second is empty without one.
std::pair<std::string_view, std::string_view> Cut(std::string_view text, char separator) {
    // Without a separator `at` is npos, and substr(0, npos) is the whole text.
    const std::size_t at = text.find(separator);
    return {text.substr(0, at), at == std::string_view::npos ? std::string_view() : text.substr(at + 1)};
}

class NoteReader {
public:
    explicit NoteReader(const Score& score) : score_(score) {}

    void ReadLine(const std::string& line, int depth) {
        std::istringstream words(line);
        for (std::string word; words >> word;) {
            word_ = word;
            // Both parts view the local `word` and not `word_`, which a phrase overwrites while it
            // is being repeated.
            const auto [body, repeats] = Cut(word, '*');
            for (int count = repeats.empty() ? 1 : Number(repeats, 1, MaxMidiValue); count > 0; --count) {
                ReadWord(body, depth);
            }
        }
    }

    std::vector<Note> TakeNotes() { return std::move(notes_); }

private:
    void ReadWord(std::string_view word, int depth) {
        if (word == "|") {
            // The remainder is the signed distance to the nearest bar line, so three lengths of
            // 1/3 may add up to slightly more or less than a beat.
            if (std::abs(std::remainder(next_.Start, score_.BeatsPerBar)) > BeatTolerance) {
                Refuse("does not fall at the end of the bar");
            }
        } else if (word.starts_with('v')) {
            next_.Velocity = Number(word.substr(1), 1, MaxMidiValue);
        } else if (word.starts_with('$')) {
            const auto phrase = score_.Phrases.find(std::string(word.substr(1)));
            // A track's own lines have depth 0, so phrases nest eight deep; the limit is what ends
            // a phrase that contains itself.
            if (phrase == score_.Phrases.end() || depth == MaxPhraseDepth) {
                Refuse("is no phrase, or contains itself");
            }
            ReadLine(phrase->second, depth + 1);
        } else {
            ReadChord(word);
        }
    }

    void ReadChord(std::string_view word) {
        auto [keys, length] = Cut(word, ':');
        if (!length.empty()) {
            const auto [beats, divisor] = Cut(length, '/');
            // "C4:3/2" lasts 1.5 beats, and so do the words after it until another length is
            // written.
            next_.Length = Number(beats, 1, 999) / (divisor.empty() ? 1.0 : Number(divisor, 1, 64));
        }
        // The keys of "C4+E4" share one start. A rest, "-", adds no note, yet time moves on below.
        while (!keys.empty() && keys != "-") {
            const auto [key, rest] = Cut(keys, '+');
            next_.Key = KeyNumber(key);
            notes_.push_back(next_);
            keys = rest;
        }
        next_.Start += next_.Length;
    }

    int KeyNumber(std::string_view name) const {
        // The index of a letter is its semitone above C, the dots being the black keys: G is 7.
        const std::size_t step = std::string_view("C.D.EF.G.A.B").find(name.substr(0, 1));
        if (name.size() < 2 || name[0] == '.' || step == std::string_view::npos) {
            Refuse("is no note");
        }
        const int accidental = name[1] == '#' ? 1 : name[1] == 'b' ? -1 : 0;
        const int octave = Number(name.substr(accidental == 0 ? 1 : 2), 0, 8);
        // "F#3" gives 12 * 4 + 5 + 1 = 54.
        return 12 * (octave + 1) + static_cast<int>(step) + accidental;
    }

    int Number(std::string_view text, int least, int most) const {
        int value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        // Comparing `end` refuses trailing characters, as in "12x".
        if (error != std::errc() || end != text.data() + text.size() || value < least || value > most) {
            Refuse(Format("needs a whole number from {0} to {1}", least, most));
        }
        return value;
    }

    [[noreturn]] void Refuse(const std::string& reason) const {
        const int bar = static_cast<int>((next_.Start + BeatTolerance) / score_.BeatsPerBar) + 1;
        throw std::runtime_error(Format("bar {0}: \"{1}\" {2}", bar, word_, reason));
    }

    const Score& score_;
    std::string word_;
    Note next_; ///< Its length and velocity hold until others are written.
    std::vector<Note> notes_;
};

} // namespace

std::vector<Note> ReadNotes(const Score& score, const Track& track) {
    NoteReader reader(score);
    for (const std::string& line : track.Notes) {
        reader.ReadLine(line, 0);
    }
    return reader.TakeNotes();
}

} // namespace Valdrenne::Bake
