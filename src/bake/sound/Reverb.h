#pragma once

#include "bake/sound/Recipe.h"
#include "bake/sound/Signal.h"

namespace Valdrenne::Bake {

/// Adds the echoes of a stone room, which lengthens the signal. Its channels must be equally long.
void Reverberate(Signal& signal, const Room& room);

} // namespace Valdrenne::Bake
