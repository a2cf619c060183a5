/*
 * Hands the trap ID to the actor on the same object on the first frame, then starts its attack
 * action on request. Requests come from OnFrame when AutoAttack is set and from the global trigger
 * event when the name matches. Both end in DoAttack, which drops a request instead of queuing it.
 */
#include "game/stage/TrapActor.h"

#include "game/actor/Actor.h"
#include "game/rules/GameEvent.h"

namespace Valdrenne::Game {

void TrapActor::Describe(TypeBuilder<TrapActor>& type) {
    type.Field("ID", &TrapActor::ID);
    type.Field("AutoAttack", &TrapActor::AutoAttack);
    type.Field("OnTriggerAttack", &TrapActor::OnTriggerAttack);
    type.Field("ActionAttack", &TrapActor::ActionAttack);
}

void TrapActor::DoAttack() {
    if (Actor && !Actor->IsPlayingAction(true)) {
        Actor->PlayActionOne(ActionAttack);
    }
}

void TrapActor::UpdateActorStatus() {
    if (Actor) {
        Actor->TrapStart(ID);
    }
}

void TrapActor::OnEnable() {
    GameEvent::OnTrigger.Subscribe(this, &TrapActor::OnTrigger);
}

void TrapActor::OnFirstFrame() {
    // While Actor is null, DoAttack ignores triggers and UpdateActorStatus does nothing.
    Actor = Object()->GetComponent<Game::Actor>();
    UpdateActorStatus();
}

void TrapActor::OnFrame() {
    if (AutoAttack) {
        DoAttack();
    }
}

void TrapActor::OnDisable() {
    GameEvent::OnTrigger.Unsubscribe(this, &TrapActor::OnTrigger);
}

void TrapActor::OnTrigger(const std::string& name, float /*value*/) {
    if (name == OnTriggerAttack) {
        DoAttack();
    }
}

} // namespace Valdrenne::Game
