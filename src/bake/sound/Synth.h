#pragma once

#include "bake/sound/Dice.h"
#include "bake/sound/Recipe.h"
#include "bake/sound/Signal.h"

namespace Valdrenne::Bake {

/// Adds every strike of a layer to the signal, raised by `semitones`. `loop` is the recipe's.
void PlayLayer(Signal& signal, const Layer& layer, float loop, float semitones, Dice& dice);

} // namespace Valdrenne::Bake
