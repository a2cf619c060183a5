#pragma once

#include "engine/scene/SceneObject.h"

namespace Valdrenne::Bake {

/// What keeps a generated map from being played, one sentence each. The map's navigation mesh must be in place.
std::vector<std::string> CheckMap(const Engine::SceneObject& map, bool needsBoss);

} // namespace Valdrenne::Bake
