/*
 * Turns nodes of a behaviour tree into single orders to the actor that the tree drives. The shared
 * `OnExecute` finds the actor, passes it to the node's `Give` and ends the task in the same call,
 * so the tree does not wait for the walk or attack to finish. The parameters of an order are
 * fields registered by name in `Describe`.
 */
#include "game/actor/ai/AIOrders.h"

#include "base/Format.h"
#include "game/actor/Actor.h"

namespace Valdrenne::Game {

void AIOrder::OnExecute() {
    if (auto* actor = AgentAs<Actor>()) {
        Give(*actor);
    }
    // Succeeds even when the agent is not an actor and no order was given.
    EndAction(true);
}

void AIPlayAction::Describe(TypeBuilder<AIPlayAction>& type) {
    type.Field("Action", &AIPlayAction::Action);
    type.Field("Buff", &AIPlayAction::Buff);
    type.Field("Time", &AIPlayAction::Time);
}

void AIPlayAction::Give(Actor& actor) {
    actor.AIPlayAction(Action, Buff, Time);
}

void AIStopMove::Give(Actor& actor) {
    actor.StopMove();
}

void AIMoveSpeed::Describe(TypeBuilder<AIMoveSpeed>& type) {
    type.Field("Speed", &AIMoveSpeed::Speed);
}

std::string AIMoveSpeed::Label() const {
    return Format("Move Speed {0}", Speed);
}

void AIMoveSpeed::Give(Actor& actor) {
    // Only stores the factor, and starts no movement by itself.
    actor.AIMoveSpeed = Speed;
}

void AIMoveTo::Describe(TypeBuilder<AIMoveTo>& type) {
    type.Field("Mov", &AIMoveTo::Mov);
    type.Field("Speed", &AIMoveTo::Speed);
}

std::string AIMoveTo::Label() const {
    return Format("MoveTo  ({0}, {1}, {2}) {3}", Mov.x, Mov.y, Mov.z, Speed);
}

void AIMoveTo::Give(Actor& actor) {
    actor.AIMoveTo(Mov, Speed);
}

void AIFindPatrolPos::Describe(TypeBuilder<AIFindPatrolPos>& type) {
    type.Field("Dist", &AIFindPatrolPos::Dist);
}

std::string AIFindPatrolPos::Label() const {
    return Format("FindPatrolPos {0}", Dist);
}

void AIFindPatrolPos::Give(Actor& actor) {
    // The point is not returned to the tree: the actor has to keep it for `AIMoveToPatrolPos`,
    // which passes no destination.
    actor.AIFindPatrolPos(Dist);
}

void AIMoveToPatrolPos::Give(Actor& actor) {
    actor.AIMoveToPatrolPos();
}

void AIMoveToTarget::Describe(TypeBuilder<AIMoveToTarget>& type) {
    type.Field("Dist", &AIMoveToTarget::Dist);
}

std::string AIMoveToTarget::Label() const {
    return Format("MoveToTarget {0}", Dist);
}

void AIMoveToTarget::Give(Actor& actor) {
    actor.AIMoveToTarget(Dist);
}

void AIMoveToFallback::Describe(TypeBuilder<AIMoveToFallback>& type) {
    type.Field("Dist", &AIMoveToFallback::Dist);
}

std::string AIMoveToFallback::Label() const {
    return Format("MoveToFallback {0}", Dist);
}

void AIMoveToFallback::Give(Actor& actor) {
    actor.AIMoveToFallback(Dist);
}

void AISetPhase::Describe(TypeBuilder<AISetPhase>& type) {
    type.Field("Phase", &AISetPhase::Phase);
    type.Field("Buff", &AISetPhase::Buff);
    type.Field("Action", &AISetPhase::Action);
}

std::string AISetPhase::Label() const {
    return Format("SetPhase {0}", Phase);
}

void AISetPhase::Give(Actor& actor) {
    // Phase, buff and action go over in one call, so the actor gets them together.
    actor.SetPhase(Phase, Buff, Action);
}

} // namespace Valdrenne::Game
