/*
 * Remembers where the point was in the last two frames and casts a shape for a blow, either along
 * the blade or across the space between those positions.
 */
#include "game/actor/weapon/AttackPoint.h"

#include "engine/scene/SceneObject.h"

namespace Valdrenne::Game {

void AttackPoint::Describe(TypeBuilder<AttackPoint>& type) {
    type.Field("ID", &AttackPoint::ID);
    type.Field("Slide", &AttackPoint::Slide);
    type.Field("AttackSize", &AttackPoint::AttackSize);
    type.Field("AttackRadius", &AttackPoint::AttackRadius);
}

std::vector<CastHit> AttackPoint::GetHit(LayerMask layers, Vector3& pos) const {
    const Vector3 forward = Object()->Forward();
    if (!Slide) {
        pos = CurPos;
        return Physics::SphereCastAll(CurPos, AttackRadius, forward, AttackSize, layers);
    }
    const Vector3 tip = CurPos + forward * AttackSize;
    // The cast runs backwards from the present position, so the nearest hits are those closest to
    // where the blade is now.
    const Vector3 back = OldPos - CurPos;
    pos = (CurPos + tip) / 2;
    return Physics::CapsuleCastAll(CurPos, tip, AttackRadius, back.Normalized(), back.Length(), layers);
}

void AttackPoint::OnCreate() {
    // Equal positions keep the first sweep from starting at the world's origin.
    OldPos = CurPos = Object()->Position();
}

void AttackPoint::OnFrame() {
    OldPos = std::exchange(CurPos, Object()->Position());
}

} // namespace Valdrenne::Game
