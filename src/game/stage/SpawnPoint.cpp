/*
 * Hands the monster's id, the boss flag and this object's position and rotation to the stage
 * controller, which does the spawning.
 */
#include "game/stage/SpawnPoint.h"

#include "game/stage/GamePlay.h"

namespace Valdrenne::Game {

void SpawnPoint::Describe(TypeBuilder<SpawnPoint>& type) {
    type.Inherits<Spawner>();
    type.Field("ID", &SpawnPoint::ID);
    type.Field("Boss", &SpawnPoint::Boss);
}

void SpawnPoint::Spawn() {
    if (GamePlay* play = GamePlay::Instance) {
        play->Spawn(ID, Boss, Object()->Position(), Object()->Rotation());
    }
}

} // namespace Valdrenne::Game
