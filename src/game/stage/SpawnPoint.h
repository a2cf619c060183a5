#pragma once

#include "game/stage/Spawner.h"

namespace Valdrenne::Game {

/// Spawns one given monster at its own place.
class SpawnPoint final : public Spawner {
public:
    static void Describe(TypeBuilder<SpawnPoint>& type);

    int ID = 0; ///< In the monster table.
    bool Boss = false;

    void Spawn() override;
};

} // namespace Valdrenne::Game
