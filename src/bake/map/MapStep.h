#pragma once

#include "bake/core/Job.h"

namespace Valdrenne::Bake {

/// One job for each template in "Map/Floor/".
std::vector<std::string> PlanMaps(const Catalog& baked);

/// Generates the floor, checks it, and saves it as "Scene/<name>" with its navigation mesh and minimap.
void BakeMap(Job& job);

} // namespace Valdrenne::Bake
