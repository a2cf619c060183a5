#pragma once

#include "engine/assets/Assets.h"

namespace Valdrenne::Engine {

/// Loads a ".glb" file as a template with an object for each node. Its meshes and clips are the template's parts, and
/// its materials are the assets that they are named after.
std::shared_ptr<Asset> LoadModel(const AssetFile& file);

} // namespace Valdrenne::Engine
