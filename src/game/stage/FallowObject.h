#pragma once

#include "engine/scene/SceneObject.h"
#include "game/Prelude.h"

namespace Valdrenne::Game {

/// Trails another object.
class FallowObject final : public Component {
public:
    enum class FallowType { Pos, PosRot };

    static void Describe(TypeBuilder<FallowObject>& type);

    Ref<SceneObject> Target;
    FallowType Type = FallowType::Pos;
    Vector3 Pos{0, 5, 1}; ///< In the target's own space.
    float Speed = 1;      ///< The share of the way that is covered per second.

    /// Jumps to the goal.
    void Set() { Approach(1); }

private:
    void OnFirstFrame() override { Set(); }
    void OnFrame() override;
    void Approach(float share);
};

} // namespace Valdrenne::Game
