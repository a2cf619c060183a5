#pragma once

#include "world/GenRate.h"

namespace Valdrenne::World {

/// A kind of doorway. Two doorways fit when they name the very same asset.
class DungeonGenDoorType final : public Asset {
public:
    static void Describe(TypeBuilder<DungeonGenDoorType>& type) { type.Field("Size", &DungeonGenDoorType::Size); }

    Vector3 Size = Vector3::One; ///< For the designer; the generator does not read it.
};

/// The point where two tiles meet. Its forward axis points out of its own tile.
class DungeonGenDoor final : public Component {
public:
    /// A new tile is never attached by a doorway marked `Out`.
    enum class DoorInOut { InOut, In, Out };

    static void Describe(TypeBuilder<DungeonGenDoor>& type) {
        type.Field("Type", &DungeonGenDoor::Type);
        type.Field("InOut", &DungeonGenDoor::InOut);
        type.Field("Door", &DungeonGenDoor::Door);
        type.Field("Wall", &DungeonGenDoor::Wall);
    }

    std::shared_ptr<DungeonGenDoorType> Type;
    DoorInOut InOut = DoorInOut::InOut;
    Ref<SceneObject> Door; ///< Shown while the doorway is open.
    Ref<SceneObject> Wall; ///< Shown while it is closed.
};

} // namespace Valdrenne::World
