#pragma once

#include "bake/core/Job.h"

namespace Valdrenne::Bake {

/// The source maps icon names to {"Model", "Rotation"}. Each model is drawn from -z, on a clear square that it
/// fills, to a PNG in the folder of the source's name: "Icon/Item.json" gives "Icon/Item/<name>.png".
void BakeModelIcons(Job& job);

} // namespace Valdrenne::Bake
