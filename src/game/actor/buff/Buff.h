#pragma once

#include "base/math/Color.h"
#include "common/records/ActorStatus.h"
#include "game/Prelude.h"

namespace Valdrenne::Engine {
class Texture;
}

namespace Valdrenne::Game {

class Actor;

/// The tint of an actor. Each field sets the material property of its name, with "_" in front.
struct ActorColor {
    Valdrenne::Color Color{1, 1, 1, 1};
    Valdrenne::Color Effect{0, 0, 0, 1};
    float EffectPow = 2;
    float EffectMin = 0.5f;
    float EffectTime = 0;
};

/// A timed effect on one actor, on game time. Each kind has a static `Add`, which does nothing without an actor.
class Buff {
public:
    virtual ~Buff() = default;

    /// The full duration in seconds. Setting it also restarts `MoveTime`.
    float Time() const { return time_; }
    void SetTime(float time);

    /// The seconds that remain.
    float MoveTime() const;
    void SetMoveTime(float time);

    /// Buffs of a higher order change the status first, and the first one alone tints the actor.
    virtual int Order() const { return 1; }
    virtual std::shared_ptr<Texture> Icon() const { return nullptr; }
    virtual std::string Name() const { return {}; }

    /// Whether this buff, already on the actor, refuses the new one.
    virtual bool Exclusive(const Buff& /*buff*/) const { return false; }
    /// Whether this buff, already on the actor, gives way to the new one.
    virtual bool Except(const Buff& /*buff*/) const { return false; }

    virtual void OnStart(Actor& /*actor*/) {}
    virtual void OnEnd(Actor& /*actor*/) {}
    virtual void OnUpdate(Actor& /*actor*/) {}

    /// Changes a freshly built status.
    virtual void UpdateActorStatus(ActorStatus& /*status*/) const {}
    virtual void UpdateActorColor(ActorColor& /*color*/) const {}

    /// Whether it is of one of these classes.
    template <class... Kinds>
    bool Is() const {
        return (dynamic_cast<const Kinds*>(this) || ...);
    }

protected:
    /// Gives the actor, if there is one, the buff for `time` seconds.
    static void Give(Actor* actor, std::shared_ptr<Buff> buff, float time);

private:
    float time_ = 0;
    float endTime_ = 0;
};

} // namespace Valdrenne::Game
