/*
 * Trails a target by closing a share of the remaining gap each frame, so it moves slower the
 * nearer it gets. The first frame uses a share of 1, which puts it at the goal at once.
 */
#include "game/stage/FallowObject.h"

#include "engine/scene/GameTime.h"

namespace Valdrenne::Game {

void FallowObject::Describe(TypeBuilder<FallowObject>& type) {
    type.Field("Target", &FallowObject::Target);
    type.Field("Type", &FallowObject::Type);
    type.Field("Pos", &FallowObject::Pos);
    type.Field("Speed", &FallowObject::Speed);
}

void FallowObject::OnFrame() {
    // At a Speed of 1 and frames of 0.1 seconds, a gap of 10 shrinks to 9 and then to 8.1.
    Approach(Speed * GameTime::Delta());
}

void FallowObject::Approach(float share) {
    if (!Target) {
        return;
    }
    Object()->SetPosition(Lerp(Object()->Position(), Target->TransformPoint(Pos), share));
    if (Type == FallowType::PosRot) {
        Object()->SetRotation(Lerp(Object()->Rotation(), Target->Rotation(), share));
    }
}

} // namespace Valdrenne::Game
