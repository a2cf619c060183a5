#pragma once

#include "engine/scene/Template.h"
#include "game/rules/GameEvent.h"

namespace Valdrenne::Engine {
class Animator;
class ParticleSystem;
} // namespace Valdrenne::Engine

namespace Valdrenne::Game {

/// Lets a scene react to a game event without code, while the component is enabled.
class GameEventTarget : public Component {
public:
    static void Describe(TypeBuilder<GameEventTarget>& type);

    GameEvent::Event Event = GameEvent::Event::None;

private:
    virtual void React() = 0;

    void OnEnable() override;
    void OnDisable() override;
    void OnEvent(GameEvent::Event event);
};

/// Plays the state "Play" of its object's animator.
class GameEventTargetAnimator final : public GameEventTarget {
public:
    static void Describe(TypeBuilder<GameEventTargetAnimator>& type);

    Ref<Engine::Animator> Animator;

private:
    void OnCreate() override;
    void React() override;
};

/// Makes a copy of a template where it stands.
class GameEventTargetGameObject final : public GameEventTarget {
public:
    static void Describe(TypeBuilder<GameEventTargetGameObject>& type);

    std::shared_ptr<const Template> Object;

private:
    void React() override;
};

/// Sends a message to its own object.
class GameEventTargetMessage final : public GameEventTarget {
public:
    static void Describe(TypeBuilder<GameEventTargetMessage>& type);

    std::string Message;

private:
    void React() override;
};

/// Emits a burst from its object's particle system.
class GameEventTargetParticleSystem final : public GameEventTarget {
public:
    static void Describe(TypeBuilder<GameEventTargetParticleSystem>& type);

    int EmitCount = 10;
    Ref<Engine::ParticleSystem> ParticleSystem;

private:
    void OnCreate() override;
    void React() override;
};

/// Shakes the stage's camera; the fields are those of `ShakeCameraParam`.
class GameEventTargetShakeCamera final : public GameEventTarget {
public:
    static void Describe(TypeBuilder<GameEventTargetShakeCamera>& type);

    float Time = 0.1f;
    float Step = 0.01f;
    float Pos = 0.1f;
    float Rot = 1;

private:
    void React() override;
};

} // namespace Valdrenne::Game
