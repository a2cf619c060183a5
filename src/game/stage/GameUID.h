#pragma once

#include "engine/scene/SceneObject.h"
#include "game/Prelude.h"

namespace Valdrenne::Game {

/// A stable identifier for its object.
class GameUID final : public Component {
public:
    static void Describe(TypeBuilder<GameUID>& type) { type.Field("UID", &GameUID::UID); }

    /// Empty for an object without one.
    static std::string GetUID(const SceneObject* object) {
        const GameUID* id = object ? object->GetComponent<GameUID>() : nullptr;
        return id ? id->UID : std::string();
    }

    std::string UID;
};

} // namespace Valdrenne::Game
