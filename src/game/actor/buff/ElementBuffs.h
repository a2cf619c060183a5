#pragma once

#include "engine/scene/SceneObject.h"
#include "game/actor/buff/Buff.h"
#include "util/Timers.h"

namespace Valdrenne::Game {

/// What the four elements share: effects on the actor's anchors, and `Value` HP lost every `Step` seconds.
class ElementBuff : public Buff {
public:
    float Step = 1;
    float Value = 1;
    DelayTimeGame StepTime;
    std::vector<Ref<SceneObject>> AttachEffects;

    int Order() const override { return 2; }
    void OnStart(Actor& actor) override;
    void OnEnd(Actor& actor) override;
    void OnUpdate(Actor& actor) override;

protected:
    /// `effect` names a template in the folder "Object", and must be a literal.
    explicit ElementBuff(std::string_view effect) : effect_(effect) {}

    static void Give(Actor* actor, std::shared_ptr<ElementBuff> buff, float time, float step, float value);

    virtual bool TicksAtOnce() const { return false; }
    virtual void OnStep(Actor& actor);

private:
    std::string_view effect_;
};

/// Cannot be had together with cold.
class BuffFire final : public ElementBuff {
public:
    static void Add(Actor* actor, float time, float step, float value);

    BuffFire() : ElementBuff("EffectFire") {}

    bool Exclusive(const Buff& buff) const override;
    void UpdateActorColor(ActorColor& color) const override;
};

class BuffLightning final : public ElementBuff {
public:
    static void Add(Actor* actor, float time, float step, float value);

    BuffLightning() : ElementBuff("EffectLightning") {}

    bool Exclusive(const Buff& buff) const override { return buff.Is<BuffLightning>(); }
    void UpdateActorColor(ActorColor& color) const override;
};

/// Slows the actor to a fifth. Cannot be had together with fire.
class BuffCold final : public ElementBuff {
public:
    static void Add(Actor* actor, float time, float step, float value);

    BuffCold() : ElementBuff("EffectCold") {}

    bool Exclusive(const Buff& buff) const override { return buff.Is<BuffCold, BuffFire>(); }
    void UpdateActorStatus(ActorStatus& status) const override { status.Speed *= 0.2f; }
    void UpdateActorColor(ActorColor& color) const override;

private:
    bool TicksAtOnce() const override { return true; }
};

/// Weakens the defence, and at each step spreads, with its full time, to team mates nearer than `Distance`.
class BuffPoison final : public ElementBuff {
public:
    static void Add(Actor* actor, float time, float step, float value, float dist);

    BuffPoison() : ElementBuff("EffectPoison") {}

    float Distance = 3;

    bool Exclusive(const Buff& buff) const override { return buff.Is<BuffPoison>(); }
    void UpdateActorStatus(ActorStatus& status) const override { status.Defense *= 0.8f; }
    void UpdateActorColor(ActorColor& color) const override;

private:
    void OnStep(Actor& actor) override;
};

} // namespace Valdrenne::Game
