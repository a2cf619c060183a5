#pragma once

#include "bake/core/Job.h"

namespace Valdrenne::Bake {

/// Every template, scene and data asset.
std::vector<std::string> PlanAssetChecks(const Catalog& baked);

/// Loads the asset as the game would, and lets each component of a template judge its own fields.
void CheckAsset(Job& job);

} // namespace Valdrenne::Bake
