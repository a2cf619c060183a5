/*
 * Shows an effect at the actor's head while it is stunned, and stops its action when the stun
 * ends.
 */
#include "game/actor/buff/BuffStun.h"

#include "engine/scene/Scene.h"
#include "game/actor/Actor.h"

namespace Valdrenne::Game {

void BuffStun::OnStart(Actor& actor) {
    AttachEffect = actor.AttachObjectTarget("EffectStun", "HeadEffectPos");
    actor.StartStun();
}

void BuffStun::OnEnd(Actor& actor) {
    actor.StopAction(true);
    Destroy(AttachEffect);
}

} // namespace Valdrenne::Game
