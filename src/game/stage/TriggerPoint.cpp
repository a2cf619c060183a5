/*
 * Raises a trigger name through GameEvent when the current hero's collider enters, once or on each
 * entry.
 */
#include "game/stage/TriggerPoint.h"

#include "game/actor/Actor.h"
#include "game/rules/GameEvent.h"
#include "game/stage/GamePlay.h"

namespace Valdrenne::Game {

void TriggerPoint::Describe(TypeBuilder<TriggerPoint>& type) {
    type.Field("Repeat", &TriggerPoint::Repeat);
    type.Field("Trigger", &TriggerPoint::Trigger);
}

void TriggerPoint::OnTriggerEnter(Collider* character) {
    const GamePlay* play = GamePlay::Instance;
    const Actor* actor = character->Object()->GetComponentInParent<Actor>();
    // The null test on actor matters: without a hero, a collider with no actor could otherwise
    // match a null Hero.
    if (State == PointState::Armed && play && actor && actor == play->Hero) {
        GameEvent::OnTrigger.Raise(Trigger, 0);
        State = Repeat ? PointState::Armed : PointState::Used;
    }
}

} // namespace Valdrenne::Game
