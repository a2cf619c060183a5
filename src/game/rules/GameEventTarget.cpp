/*
 * Turns game events into effects on a scene object. The base component listens on
 * `GameEvent::OnEvent` from enabling to disabling and calls the virtual `React` when the raised
 * event equals its `Event` field. The subclasses supply `React` alone, and those that need a
 * component of their object look it up once in `OnCreate`. A reaction whose component or stage is
 * absent does nothing.
 */
#include "game/rules/GameEventTarget.h"

#include "engine/animation/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "game/stage/GamePlay.h"

namespace Valdrenne::Game {

void GameEventTarget::Describe(TypeBuilder<GameEventTarget>& type) {
    type.Field("Event", &GameEventTarget::Event);
}

void GameEventTarget::OnEnable() {
    GameEvent::OnEvent.Subscribe(this, &GameEventTarget::OnEvent);
}

// Must name the same object and method as `OnEnable`, so that the bus keeps no pointer to a
// disabled listener.
void GameEventTarget::OnDisable() {
    GameEvent::OnEvent.Unsubscribe(this, &GameEventTarget::OnEvent);
}

void GameEventTarget::OnEvent(GameEvent::Event event) {
    // An earlier listener to the same event may have disabled this one.
    if (event == Event && IsActiveAndEnabled()) {
        React();
    }
}

void GameEventTargetAnimator::Describe(TypeBuilder<GameEventTargetAnimator>& type) {
    type.Inherits<GameEventTarget>();
}

void GameEventTargetAnimator::OnCreate() {
    // Looked up once and kept; an object without an animator leaves this null, which `React`
    // tests.
    Animator = Object()->GetComponent<Engine::Animator>();
}

void GameEventTargetAnimator::React() {
    if (Animator) {
        Animator->Play("Play");
    }
}

void GameEventTargetGameObject::Describe(TypeBuilder<GameEventTargetGameObject>& type) {
    type.Inherits<GameEventTarget>();
    type.Field("Object", &GameEventTargetGameObject::Object);
}

void GameEventTargetGameObject::React() {
    // The template field `Object` hides the inherited method of that name, hence the qualified
    // call. The copy takes its position and rotation from the scene object at the moment of the
    // event.
    const SceneObject* place = Component::Object();
    Instantiate(Object, place->Position(), place->Rotation());
}

void GameEventTargetMessage::Describe(TypeBuilder<GameEventTargetMessage>& type) {
    type.Inherits<GameEventTarget>();
    type.Field("Message", &GameEventTargetMessage::Message);
}

void GameEventTargetMessage::React() {
    if (!Message.empty()) {
        Object()->Send(Message);
    }
}

void GameEventTargetParticleSystem::Describe(TypeBuilder<GameEventTargetParticleSystem>& type) {
    type.Inherits<GameEventTarget>();
    type.Field("EmitCount", &GameEventTargetParticleSystem::EmitCount);
}

void GameEventTargetParticleSystem::OnCreate() {
    ParticleSystem = Object()->GetComponent<Engine::ParticleSystem>();
}

void GameEventTargetParticleSystem::React() {
    if (ParticleSystem) {
        ParticleSystem->Emit(EmitCount);
    }
}

void GameEventTargetShakeCamera::Describe(TypeBuilder<GameEventTargetShakeCamera>& type) {
    type.Inherits<GameEventTarget>();
    type.Field("Time", &GameEventTargetShakeCamera::Time);
    type.Field("Step", &GameEventTargetShakeCamera::Step);
    type.Field("Pos", &GameEventTargetShakeCamera::Pos);
    type.Field("Rot", &GameEventTargetShakeCamera::Rot);
}

void GameEventTargetShakeCamera::React() {
    // Both are tested because the event bus is global and can raise an event while no stage, or no
    // camera shaker, exists.
    if (GamePlay::Instance && GamePlay::Instance->CameraControlShakes) {
        GamePlay::Instance->CameraControlShakes->Shake(Time, Step, Pos, Rot);
    }
}

} // namespace Valdrenne::Game
