#pragma once

#include "engine/scene/SceneObject.h"
#include "game/actor/buff/Buff.h"
#include "util/Timers.h"

namespace Valdrenne::Game {

/// What the four boosts of the shrines share: an effect on the actor, and each gives way to any of them.
class PickupBuff : public Buff {
public:
    float Value = 1;
    Ref<SceneObject> AttachEffect;

    bool Except(const Buff& buff) const override { return buff.Is<PickupBuff>(); }
    void OnStart(Actor& actor) override;
    void OnEnd(Actor& actor) override;

protected:
    /// `effect` names a template in the folder "Object", and must be a literal.
    explicit PickupBuff(std::string_view effect) : effect_(effect) {}

    static void Give(Actor* actor, std::shared_ptr<PickupBuff> buff, float time, float value);

private:
    std::string_view effect_;
};

/// A boost that restores `Value` of something every `Step` seconds.
class RestoringBuff : public PickupBuff {
public:
    float Step = 1;
    DelayTimeGame StepTime;

    void OnStart(Actor& actor) override;
    void OnUpdate(Actor& actor) override;

protected:
    using PickupBuff::PickupBuff;

    static void Give(Actor* actor, std::shared_ptr<RestoringBuff> buff, float time, float step, float value);

    virtual void OnStep(Actor& actor) = 0;
};

class BuffAddHP final : public RestoringBuff {
public:
    static void Add(Actor* actor, float time, float step, float value);

    BuffAddHP() : RestoringBuff("EffectBuffAddHP") {}

private:
    void OnStep(Actor& actor) override;
};

class BuffAddStamina final : public RestoringBuff {
public:
    static void Add(Actor* actor, float time, float step, float value);

    BuffAddStamina() : RestoringBuff("EffectBuffAddStamina") {}

private:
    void OnStep(Actor& actor) override;
};

class BuffAddAttack final : public PickupBuff {
public:
    static void Add(Actor* actor, float time, float value);

    BuffAddAttack() : PickupBuff("EffectBuffAddAttack") {}

    void UpdateActorStatus(ActorStatus& status) const override { status.Attack *= Value; }
};

class BuffAddDefence final : public PickupBuff {
public:
    static void Add(Actor* actor, float time, float value);

    BuffAddDefence() : PickupBuff("EffectBuffAddDefence") {}

    void UpdateActorStatus(ActorStatus& status) const override { status.Defense *= Value; }
};

} // namespace Valdrenne::Game
