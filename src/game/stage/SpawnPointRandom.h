#pragma once

#include "game/stage/Spawner.h"

namespace Valdrenne::Game {

/// Scatters monsters from the level's random list around itself.
class SpawnPointRandom final : public Spawner {
public:
    static void Describe(TypeBuilder<SpawnPointRandom>& type);

    float SpawnCount = 0; ///< Rounded up. The stage controller adds this point's share of the level's monsters.
    float SpawnRange = 5;

    void Spawn() override;
};

} // namespace Valdrenne::Game
