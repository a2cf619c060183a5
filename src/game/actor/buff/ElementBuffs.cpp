/*
 * Runs the damage over time of the elemental buffs and defines their tints. Each `Add` builds a
 * buff and passes it through `ElementBuff::Give`, which fills in the step and value before the
 * actor receives it. From then on `OnUpdate` polls the step timer and calls `OnStep`, which poison
 * extends to infect others.
 */
#include "game/actor/buff/ElementBuffs.h"

#include "base/math/ColorFunc.h"
#include "engine/scene/Scene.h"
#include "game/actor/Actor.h"

namespace Valdrenne::Game {

using Util::ColorFunc::FromHex;

void ElementBuff::Give(Actor* actor, std::shared_ptr<ElementBuff> buff, float time, float step, float value) {
    buff->Step = step;
    buff->Value = value;
    Buff::Give(actor, std::move(buff), time);
}

void ElementBuff::OnStart(Actor& actor) {
    constexpr int MaxEffects = 5;
    const std::vector<SceneObject*> effects =
        actor.AttachObjectRandomEffectTargets(Actor::LoadObject(effect_), MaxEffects);
    AttachEffects.assign(effects.begin(), effects.end());
    // A buff that ticks at once leaves the timer unset, so its first update already takes HP.
    if (!TicksAtOnce()) {
        StepTime.Delay(Step);
    }
}

void ElementBuff::OnEnd(Actor&) {
    // The list is emptied before the effects are destroyed, so a second call would find nothing to
    // destroy.
    for (SceneObject* effect : std::exchange(AttachEffects, {})) {
        Destroy(effect);
    }
}

void ElementBuff::OnUpdate(Actor& actor) {
    if (!StepTime.Delaying()) {
        // The next step counts from now, not from when this one was due, so a long frame causes
        // one step and no catching up.
        StepTime.Delay(Step);
        OnStep(actor);
    }
}

void ElementBuff::OnStep(Actor& actor) {
    actor.SubHP(Value);
}

void BuffFire::Add(Actor* actor, float time, float step, float value) {
    Give(actor, std::make_shared<BuffFire>(), time, step, value);
}

bool BuffFire::Exclusive(const Buff& buff) const {
    return buff.Is<BuffFire, BuffCold>();
}

void BuffFire::UpdateActorColor(ActorColor& color) const {
    color = {
        .Color = FromHex("CF1400"), .Effect = FromHex("C87800"), .EffectPow = 2, .EffectMin = 0.2f, .EffectTime = 12};
}

void BuffLightning::Add(Actor* actor, float time, float step, float value) {
    Give(actor, std::make_shared<BuffLightning>(), time, step, value);
}

void BuffLightning::UpdateActorColor(ActorColor& color) const {
    // Fields not named here fall back to the defaults of `ActorColor`, so `EffectMin` becomes 0.5
    // whatever it held before.
    color = {.Color = FromHex("101010"), .Effect = FromHex("D0EBFF"), .EffectPow = 4};
}

void BuffCold::Add(Actor* actor, float time, float step, float value) {
    Give(actor, std::make_shared<BuffCold>(), time, step, value);
}

void BuffCold::UpdateActorColor(ActorColor& color) const {
    color = {.Color = FromHex("018EFF"), .Effect = FromHex("26314C"), .EffectPow = 0.4f};
}

void BuffPoison::Add(Actor* actor, float time, float step, float value, float dist) {
    auto buff = std::make_shared<BuffPoison>();
    buff->Distance = dist;
    Give(actor, std::move(buff), time, step, value);
}

void BuffPoison::UpdateActorColor(ActorColor& color) const {
    color = {.Color = FromHex("CAFFC9"), .Effect = FromHex("2A5330"), .EffectPow = 0.3f};
}

void BuffPoison::OnStep(Actor& actor) {
    ElementBuff::OnStep(actor);
    // Works on a copy of the list, so the loop stays valid even if giving a buff changes the list.
    for (Actor* other : std::vector(Actor::Actors)) {
        if (other && other != &actor && other->Team == actor.Team && (other->Pos() - actor.Pos()).Length() < Distance) {
            // Passes on the full duration, not the time left, and the new buff spreads in turn. A
            // mate at exactly `Distance` is not reached.
            Add(other, Time(), Step, Value, Distance);
        }
    }
}

} // namespace Valdrenne::Game
