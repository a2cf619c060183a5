/*
 * Gives an actor timed bonuses with an attached effect that lasts as long as the buff. The `Give`
 * functions form a chain, each storing its own parameters before passing the buff on, so it is
 * complete when the actor receives it. Restoring buffs add a timer that calls `OnStep` for HP or
 * stamina.
 */
#include "game/actor/buff/PickupBuffs.h"

#include "engine/scene/Scene.h"
#include "game/actor/Actor.h"

namespace Valdrenne::Game {

void PickupBuff::Give(Actor* actor, std::shared_ptr<PickupBuff> buff, float time, float value) {
    buff->Value = value;
    Buff::Give(actor, std::move(buff), time);
}

void PickupBuff::OnStart(Actor& actor) {
    AttachEffect = actor.AttachObjectTarget(effect_, "BuffEffectPos");
}

void PickupBuff::OnEnd(Actor&) {
    Destroy(AttachEffect);
}

void RestoringBuff::Give(Actor* actor, std::shared_ptr<RestoringBuff> buff, float time, float step, float value) {
    buff->Step = step;
    PickupBuff::Give(actor, std::move(buff), time, value);
}

void RestoringBuff::OnStart(Actor& actor) {
    // The base call attaches the effect, which this override would otherwise lose.
    PickupBuff::OnStart(actor);
    // Delays the first gain by one full step, so nothing is restored at the moment of pickup.
    StepTime.Delay(Step);
}

void RestoringBuff::OnUpdate(Actor& actor) {
    if (!StepTime.Delaying()) {
        StepTime.Delay(Step);
        OnStep(actor);
    }
}

void BuffAddHP::Add(Actor* actor, float time, float step, float value) {
    Give(actor, std::make_shared<BuffAddHP>(), time, step, value);
}

void BuffAddHP::OnStep(Actor& actor) {
    actor.AddHP(Value);
}

void BuffAddStamina::Add(Actor* actor, float time, float step, float value) {
    Give(actor, std::make_shared<BuffAddStamina>(), time, step, value);
}

void BuffAddStamina::OnStep(Actor& actor) {
    actor.AddStamina(Value);
}

void BuffAddAttack::Add(Actor* actor, float time, float value) {
    Give(actor, std::make_shared<BuffAddAttack>(), time, value);
}

void BuffAddDefence::Add(Actor* actor, float time, float value) {
    Give(actor, std::make_shared<BuffAddDefence>(), time, value);
}

} // namespace Valdrenne::Game
