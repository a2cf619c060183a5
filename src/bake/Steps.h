#pragma once

#include "bake/core/Step.h"

namespace Valdrenne::Bake {

/// All that the bake does. Registers the types that the content may name.
std::vector<Step> ContentSteps();

} // namespace Valdrenne::Bake
