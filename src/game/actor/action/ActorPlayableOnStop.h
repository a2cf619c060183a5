#pragma once

#include "engine/scene/Component.h"
#include "game/Prelude.h"

namespace Valdrenne::Engine {
class Animator;
}

namespace Valdrenne::Game {

/// Hears when the timeline of the actor above it is stopped.
class ActorPlayableOnStop : public Component {
public:
    virtual void OnStop() = 0;
};

/// Puts the animator on its object into a state when the actor's timeline is stopped.
class ActorPlayableOnStopPlayAnim final : public ActorPlayableOnStop {
public:
    static void Describe(TypeBuilder<ActorPlayableOnStopPlayAnim>& type);

    std::string AnimName = "stop";
    Ref<Animator> Anim;

    void OnStop() override;

private:
    void OnCreate() override;
};

} // namespace Valdrenne::Game
