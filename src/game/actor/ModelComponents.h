#pragma once

#include "engine/scene/Component.h"
#include "game/Prelude.h"

namespace Valdrenne::Game {

class Actor;

/// A place on a model where the effects of buffs may be attached.
class EffectTarget final : public Component {};

/// Lets the renderer on its object take the tint of the actor's buffs.
class SetActorColor final : public Component {};

/// Marks the model of a shield.
class Shield final : public Component {};

/// Passes the footfalls of the animator on its object to the actor above.
class ActorAnimListener final : public Component {
public:
    static void Describe(TypeBuilder<ActorAnimListener>& type);

    Ref<Game::Actor> Actor;

    void StepWalk();
    void StepRun();

private:
    void OnCreate() override;
};

/// Makes the particle system on its object emit from the body mesh of the actor above.
class ActorMeshParticle final : public Component {
    void OnFirstFrame() override;
};

/// Keeps its object from turning against its parent.
class RootAnimSetter final : public Component {
    void OnFrame() override;
};

} // namespace Valdrenne::Game
