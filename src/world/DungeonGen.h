#pragma once

#include "game/stage/DungeonGenTile.h"
#include "world/DungeonGenDoor.h"

namespace Valdrenne::World {

using Game::DungeonGenTile;

/// The tiles that one stretch of a dungeon is made of. Each has a `DungeonGenTile` on its root.
class DungeonGenPreset final : public Asset {
public:
    static void Describe(TypeBuilder<DungeonGenPreset>& type);

    TemplateList Room;
    TemplateList Corridor;
};

/// Chains rooms and corridors, doorway to doorway, under its child "Gen". The same seed gives the same layout.
class DungeonGen final : public Component {
public:
    /// One stretch. The first begins with a room at the world's origin, each later one with a corridor at the doorway
    /// where the one before it ended.
    struct Stage {
        static void Describe(TypeBuilder<Stage>& type);

        std::shared_ptr<DungeonGenPreset> Preset;
        int Depth = 1; ///< The rooms along its main path.
    };

    static void Describe(TypeBuilder<DungeonGen>& type);

    bool Lock = false; ///< Keeps the layout: `Generate` and `Clear` do nothing.
    int Seed = 1;
    std::vector<Stage> Stages;

    /// True, and logs "OK", when every stage found its end. A stage that does not logs the error "Failed", and
    /// what has been placed stays.
    bool Generate();
    void Clear();

private:
    DungeonGenDoor* GenTile(const DungeonGenPreset* preset, bool room, int depth, DungeonGenDoor* door, bool main);
    DungeonGenTile* GenRandomTile(const TemplateList& templates);
    DungeonGenDoor* ConnectDoor(DungeonGenTile* tile, const DungeonGenDoor* door);
    bool CheckBound(const DungeonGenTile* tile);
};

/// Whether two tiles' footprints penetrate. A missing footprint counts as penetrating.
bool CheckBound(const DungeonGenTile* a, const DungeonGenTile* b);

} // namespace Valdrenne::World
