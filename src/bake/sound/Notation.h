#pragma once

#include "bake/sound/Recipe.h"

namespace Valdrenne::Bake {

struct Note {
    double Start = 0; ///< In beats, as is the length.
    double Length = 1;
    int Key = 60; ///< Middle C, written C4, is 60.
    int Velocity = 80;

    bool operator==(const Note&) const = default;
};

/// Reads a track's notes as docs/sound.md describes them. Throws, naming the bar, on a word that it does not
/// know and on a bar line that does not fall at the end of a bar.
std::vector<Note> ReadNotes(const Score& score, const Track& track);

} // namespace Valdrenne::Bake
