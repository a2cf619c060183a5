#pragma once

#include "engine/assets/Assets.h"

namespace Valdrenne::Engine {

/// A data asset when the file has a "Type", else a template.
std::shared_ptr<Asset> LoadJsonAsset(const AssetFile& file);

std::shared_ptr<Asset> LoadTextAsset(const AssetFile& file);

} // namespace Valdrenne::Engine
