#pragma once

#include "engine/physics/Physics.h"
#include "game/Prelude.h"

namespace Valdrenne::Game {

/// A blade that melee attacks sweep through the scene, or a muzzle. Both point along their object's forward.
class AttackPoint final : public Component {
public:
    static void Describe(TypeBuilder<AttackPoint>& type);

    int ID = 1;           ///< What an Attack clip's `AttackPointID` names.
    bool Slide = true;    ///< Sweep the blade over the space it crossed, rather than thrust a sphere along it.
    float AttackSize = 1; ///< The blade's length.
    float AttackRadius = 0.1f;

    Vector3 CurPos;
    Vector3 OldPos; ///< A frame earlier.

    /// All that the blade touches, nearest first. `pos` receives the place where the blow counts as struck.
    std::vector<CastHit> GetHit(LayerMask layers, Vector3& pos) const;

private:
    void OnCreate() override;
    void OnFrame() override;
};

} // namespace Valdrenne::Game
