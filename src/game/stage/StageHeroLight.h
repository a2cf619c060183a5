#pragma once

#include "engine/scene/Component.h"
#include "game/Prelude.h"

namespace Valdrenne::Game {

/// Marks the light that the stage controller makes follow the hero.
class StageHeroLight final : public Component {};

} // namespace Valdrenne::Game
