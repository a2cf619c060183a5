/*
 * Picks monsters at random from the client's list and has the stage controller spawn them around
 * this point, never as bosses.
 */
#include "game/stage/SpawnPointRandom.h"

#include "base/Random.h"
#include "base/math/Extentions.h"
#include "game/client/Client.h"
#include "game/stage/GamePlay.h"

namespace Valdrenne::Game {

void SpawnPointRandom::Describe(TypeBuilder<SpawnPointRandom>& type) {
    type.Inherits<Spawner>();
    type.Field("SpawnCount", &SpawnPointRandom::SpawnCount);
    type.Field("SpawnRange", &SpawnPointRandom::SpawnRange);
}

void SpawnPointRandom::Spawn() {
    GamePlay* play = GamePlay::Instance;
    if (!play || !Client::Instance || Client::Instance->RandomMonsterIDs.empty()) {
        return;
    }
    const std::vector<int>& ids = Client::Instance->RandomMonsterIDs;
    // A count of 2.3 gives 3 rounds. The same id may come up more than once.
    for (int round = 0; round < Math::CeilToInt(SpawnCount); ++round) {
        // An id of 0 uses up its round without a monster.
        if (const int id = ids[Random::Range(0, static_cast<int>(ids.size()))]; id != 0) {
            // Only the ground offset is random; the height stays the point's own.
            const Vector3 place = Object()->Position() + XZ(Random::InsideUnitSphere()) * SpawnRange;
            play->Spawn(id, false, place, Object()->Rotation());
        }
    }
}

} // namespace Valdrenne::Game
