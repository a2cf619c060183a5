#pragma once

#include "engine/physics/Collider.h"
#include "game/Prelude.h"

namespace Valdrenne::Game {

/// The root of a room or corridor. In play, it bounds the doors that a `TriggerRoom` moves.
class DungeonGenTile final : public Component {
public:
    static void Describe(TypeBuilder<DungeonGenTile>& type) { type.Field("Check", &DungeonGenTile::Check); }

    Ref<Collider> Check; ///< The footprint for the generator's overlap test, posed as the tile's root.
};

} // namespace Valdrenne::Game
