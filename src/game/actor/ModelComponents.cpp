/*
 * Links the parts of a model to the actor above them. Footfalls go through an Actor looked up once
 * at creation, so the model must already hang below its actor by then.
 */
#include "game/actor/ModelComponents.h"

#include "engine/render/ParticleSystem.h"
#include "game/actor/Actor.h"

namespace Valdrenne::Game {

void ActorAnimListener::Describe(TypeBuilder<ActorAnimListener>& type) {
    type.Method("StepWalk", &ActorAnimListener::StepWalk);
    type.Method("StepRun", &ActorAnimListener::StepRun);
}

void ActorAnimListener::OnCreate() {
    Actor = Object()->GetComponentInParent<Game::Actor>();
}

void ActorAnimListener::StepWalk() {
    if (Actor) {
        Actor->StepWalk();
    }
}

void ActorAnimListener::StepRun() {
    if (Actor) {
        Actor->StepRun();
    }
}

void ActorMeshParticle::OnFirstFrame() {
    auto* particles = Object()->GetComponent<ParticleSystem>();
    const Actor* actor = Object()->GetComponentInParent<Actor>();
    if (particles && actor) {
        // Taken once; a BodyMesh assigned later isn't picked up.
        particles->Skin = actor->BodyMesh;
    }
}

void RootAnimSetter::OnFrame() {
    // Repeated each frame, so a turn written in between doesn't last.
    Object()->SetLocalRotation(Quaternion::Identity);
}

} // namespace Valdrenne::Game
