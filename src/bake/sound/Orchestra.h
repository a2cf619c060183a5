#pragma once

#include "bake/sound/Dice.h"
#include "bake/sound/Recipe.h"
#include "bake/sound/Signal.h"

namespace Valdrenne::Bake {

constexpr const char* SoundFont = "/usr/share/sounds/sf3/FluidR3Mono_GM.sf3";

/// Plays a score on the instruments of the sound font, in stereo and without reverb, until the last note has died.
/// Throws, naming the track, on a fault in the notes.
Signal Perform(const Score& score, Dice& dice);

} // namespace Valdrenne::Bake
