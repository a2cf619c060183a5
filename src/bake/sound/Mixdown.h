#pragma once

#include "bake/sound/Recipe.h"
#include "bake/sound/Signal.h"

#include <string_view>

namespace Valdrenne::Bake {

/// The finished sound of a recipe. Take 0 is as written and the others vary it; `name` seeds what is random.
/// Throws, naming the field, on a value that makes no sense and on a result that is silent or would clip.
Signal MixDown(const Recipe& recipe, std::string_view name, int take);

} // namespace Valdrenne::Bake
