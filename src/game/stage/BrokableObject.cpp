/*
 * Answers a hit with an effect in the object's place, a chance of a drop and the removal of the
 * object. Who hit it, and with what, makes no difference.
 */
#include "game/stage/BrokableObject.h"

#include "common/records/GameValue.h"
#include "engine/scene/Scene.h"
#include "game/stage/GamePlay.h"

namespace Valdrenne::Game {

void BrokableObject::Describe(TypeBuilder<BrokableObject>& type) {
    type.Inherits<Hitable>();
    type.Field("Effect", &BrokableObject::Effect);
}

void BrokableObject::OnHit(Collider* /*collider*/, Actor* /*attacker*/, const ActorStatus* /*atstatus*/,
                           const ActorActionData* /*act*/, Vector3 /*pos*/, Vector3 /*dir*/) {
    constexpr float DropRate = 0.5f;
    // The exchange sets the flag and returns its old value: the first hit reads false and goes on,
    // a second one before the object is gone reads true and stops, so there is one effect and one
    // drop.
    if (std::exchange(Hit, true)) {
        return;
    }
    const Vector3 place = Object()->Position();
    Instantiate(Effect, place, Quaternion());
    if (GamePlay* play = GamePlay::Instance) {
        play->DropItems(place, GameValue::RewardTypeBrokable, 0, DropRate, 1, 0);
    }
    Destroy(Object());
}

} // namespace Valdrenne::Game
