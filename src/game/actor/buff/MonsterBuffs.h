#pragma once

#include "game/actor/buff/Buff.h"

namespace Valdrenne::Game {

/// What the two boss phases share: more attack, defence and resistance, until a stun or an element breaks it.
class BossPhaseBuff : public Buff {
public:
    bool Except(const Buff& buff) const override;
    void UpdateActorStatus(ActorStatus& status) const override;

protected:
    static constexpr float Forever = 100000;
};

class BuffBossPhaseType1 final : public BossPhaseBuff {
public:
    static void Add(Actor* actor) { Give(actor, std::make_shared<BuffBossPhaseType1>(), Forever); }

    int Order() const override { return 10; }
};

/// Also sets the actor's `NoHitMotion`, for good.
class BuffBossPhaseType2 final : public BossPhaseBuff {
public:
    static void Add(Actor* actor) { Give(actor, std::make_shared<BuffBossPhaseType2>(), Forever); }

    int Order() const override { return 11; }
    void OnStart(Actor& actor) override;
};

/// The actor's attacks cannot be guarded.
class BuffNoGuard final : public Buff {
public:
    static constexpr std::string_view AIName = "noguard";

    static void Add(Actor* actor, float time) { Give(actor, std::make_shared<BuffNoGuard>(), time); }

    int Order() const override { return 10; }
    bool Exclusive(const Buff& buff) const override { return buff.Is<BuffNoGuard>(); }
    void UpdateActorStatus(ActorStatus& status) const override { status.NoGuard = 1; }
    void UpdateActorColor(ActorColor& color) const override;
};

/// The actor's attacks can be neither parried nor guarded.
class BuffNoParry final : public Buff {
public:
    static constexpr std::string_view AIName = "noparry";

    static void Add(Actor* actor, float time) { Give(actor, std::make_shared<BuffNoParry>(), time); }

    int Order() const override { return 10; }
    bool Exclusive(const Buff& buff) const override { return buff.Is<BuffNoParry>(); }
    void UpdateActorStatus(ActorStatus& status) const override { status.NoParry = 1; }
    void UpdateActorColor(ActorColor& color) const override;
};

} // namespace Valdrenne::Game
