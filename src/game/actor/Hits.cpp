/*
 * Resolves a blow that lands on an actor and runs its defences: guard, parry, block and dodge.
 * OnHit filters the blow, rolls its side effects, offers it to TryParry and then TryBlock, and
 * only then applies knockback, buffs and damage. The guard has two flags: guardHeld_ is what the
 * player or AI asks for, and isGuard_ is what is in force, with FollowHeldGuard bringing the
 * second in line with the first. Knockback runs as a routine over the following frames.
 */
#include "base/Random.h"
#include "base/math/Extentions.h"
#include "common/records/GameValue.h"
#include "engine/scene/GameTime.h"
#include "game/actor/Actor.h"
#include "game/actor/Damage.h"
#include "game/actor/RefList.h"
#include "game/actor/buff/BuffStun.h"
#include "game/actor/buff/ElementBuffs.h"
#include "game/actor/weapon/Weapon.h"
#include "game/rules/GameSettings.h"
#include "game/rules/GameSpeed.h"
#include "game/stage/GamePlay.h"
#include "util/ObjectFunc.h"

namespace Valdrenne::Game {
namespace {

/// How one side effect of a hit fares against the resistance to it.
struct Proc {
    // Rate depends on the margin alone: 80 against 30 gives 0.5. A strength below the resistance
    // can still pass, but with a Rate of 0.
    Proc(float strength, float resistance)
        : Passed(Actor::RateProp(strength, resistance)), Rate(Math::Clamp01((strength - resistance) * 0.01f)) {}

    bool Passed;
    float Rate; ///< 0 to 1: how hard it hits if it passed.
};

} // namespace

// Both rolls must succeed. With p and r each equal to DefenceDamageValue either has an even
// chance, so one blow in four passes. Both numbers are drawn before comparing, so a failed first
// roll doesn't change how many are used; a p of 0 or less draws none.
bool Actor::RateProp(float p, float r) {
    if (p <= 0) {
        return false;
    }
    const float strengthRoll = Random::Value();
    const float resistanceRoll = Random::Value();
    return strengthRoll < p / (p + GameValue::DefenceDamageValue) &&
           r / (r + GameValue::DefenceDamageValue) < resistanceRoll;
}

void Actor::OnHit(Collider* collider, Actor* attacker, const ActorStatus* atstatus, const ActorActionData* act,
                  Vector3 pos, Vector3 dir) {
    // A blow without an attacker counts as neutral, so of living actors only a neutral one ignores
    // it here.
    if (IsDead() || !collider || !atstatus || (attacker ? attacker->Team : TeamNeutral) == Team) {
        return;
    }
    if (atstatus->NoDodge == 0 && StateDodge) {
        return;
    }

    const float base = GameUtil::CalcDamage(atstatus, act ? act->AttackPower : 1, &Status);
    // dir is the way the blow travels, so a blow from the front gives a value near -1 and one from
    // behind a value near 1.
    const float facing = Dot(dir, Object()->Forward());
    float damage = facing > GameValue::AngleBack ? base * GameValue::BackAttackDamage : base;

    // The order of these draws is part of what a seed repeats.
    const Proc stun(atstatus->Stun, Status.ResistStun);
    const Proc fire(atstatus->Fire, Status.ResistFire);
    const Proc lightning(atstatus->Lightning, Status.ResistLightning);
    const Proc cold(atstatus->Cold, Status.ResistCold);
    const Proc poison(atstatus->Poison, Status.ResistPoison);
    const bool pierced = RateProp(atstatus->Penetrate, Status.Defense);

    // Lightning goes through any defence but a dodge.
    if (lightning.Passed) {
        BuffLightning::Add(this, 1, 0.5f - 0.4f * lightning.Rate, atstatus->Attack * 0.3f);
    }

    const Vector3 knock = XZN(dir) * (act ? act->DragPower : 1);
    // The parry has to come first, since a well-timed guard would also pass as a block. When
    // either succeeds the rest of the hit is dropped, including the remaining side effects.
    if (facing < GameValue::AngleGuard &&
        (TryParry(attacker, *atstatus) || TryBlock(*atstatus, pierced, knock, damage))) {
        return;
    }

    if (attacker && attacker->Weapon) {
        AttachObjectPos(attacker->Weapon->HitEffect, pos, dir);
        PlaySound("Hit");
    }
    // Comes before the StateNoDamage test, so an actor that takes no damage is still pushed.
    SetDragMove(knock);
    if (StateNoDamage) {
        return;
    }
    // Played before this blow's stun is added, because NoHitMotion looks at IsStun: a newly landed
    // stun doesn't unlock the flinch.
    PlayActionHit();

    if (stun.Passed) {
        // The stun lasts from 3 to 8 depending on Rate; 0.5 gives 5.5.
        BuffStun::Add(this, 5 * stun.Rate + 3);
    }
    if (fire.Passed) {
        // Fire and cold multiply when both pass, 1.1 * 1.5 = 1.65, while the buffs take their
        // strength from the unraised base.
        damage *= 1.1f;
        BuffFire::Add(this, 5 * fire.Rate + 5, 1, base * 0.4f);
    }
    if (cold.Passed) {
        damage *= 1.5f;
        BuffCold::Add(this, 5 * cold.Rate + 5, 1, base * 0.2f);
    }
    if (poison.Passed) {
        BuffPoison::Add(this, 10 * poison.Rate + 5, 1, base * 0.3f, 4);
    }

    SubHP(damage);
    if (GamePlay* play = GamePlay::Instance; play && IsMy) {
        play->ShakeCamera(GameSettings::Instance().ShakeAttackHit);
    }
    OnGroupAttack();
}

bool Actor::TryParry(Actor* attacker, const ActorStatus& atstatus) {
    constexpr float StunTime = 8;
    const bool parriable = attacker && attacker->Team != TeamNeutral && atstatus.NoParry == 0;
    // The window opens when the guard goes up: raised at 10.0 with a ParryTime of 0.3, it parries
    // until just before 10.3.
    const bool inTime = StateParry && GameTime::Now() < GuardTime + ParryTime;
    if (!parriable || !inTime || Stamina < GameValue::NeedStaminaParry) {
        return false;
    }
    UseStamina(GameValue::NeedStaminaParry);
    AttachObjectPos("EffectParry", ShieldPoint);
    BuffStun::Add(attacker, StunTime);
    PlayActionParry();
    PlaySound("Parry");
    if (IsMy) {
        GameSpeed::Instance().Slow(0.2f, 0.5f);
    }
    return true;
}

// A block lets a tenth of the damage through, so 50 costs 5. The fire and cold bonuses aren't in
// that figure, as OnHit adds them only after a failed block. Blows marked NoParry can't be blocked
// either.
bool Actor::TryBlock(const ActorStatus& atstatus, bool pierced, Vector3 knock, float damage) {
    if (!IsGuard() || atstatus.NoGuard != 0 || atstatus.NoParry != 0 || pierced) {
        return false;
    }
    AttachObjectPos("EffectGuardBlock", ShieldPoint);
    SetDragMove(knock);
    PlayActionGuardBlock();
    PlaySound("GuardBlock");
    SubHP(damage * 0.1f);
    return true;
}

// Overwrites the target of each living mate with this actor's own, even if the mate was already
// fighting another.
void Actor::OnGroupAttack() {
    for (Actor* mate : Group) {
        if (mate && mate != this && mate->IsAlive()) {
            mate->Target = Target;
        }
    }
}

// A raised flag alone isn't enough: a stun or any action other than the guard suspends the guard
// without clearing isGuard_.
bool Actor::IsGuard() const {
    return isGuard_ && !IsStun() && (IsPlayingAction("Guard", false) || !IsPlayingAction(true));
}

void Actor::SetIsGuard(bool guard) {
    isGuard_ = guard;
    if (guard) {
        // Restarts the parry window, so every call with true counts as a fresh guard.
        GuardTime = GameTime::Now();
    }
}

void Actor::GuardOn() {
    // Recorded before the early return, so that a guard asked for while the actor is stopped can
    // go up later through FollowHeldGuard.
    guardHeld_ = true;
    if (IsDead() || IsStop) {
        return;
    }
    SetIsGuard(true);
    ComboSkillID = 0;
    PlayActionGuard();
}

void Actor::GuardOff() {
    guardHeld_ = false;
    if (IsAlive() && !IsStop) {
        SetIsGuard(false);
    }
}

void Actor::FollowHeldGuard() {
    if (guardHeld_ && !isGuard_) {
        GuardOn();
    } else if (!guardHeld_ && isGuard_) {
        GuardOff();
    }
}

// Stamina is tried last, so a refused dodge costs nothing. The snap to the move direction comes
// before the action, which then starts already turned.
void Actor::Dodge() {
    if (!IsFree() || IsStop || IsGuard() || !TryUseStamina(GameValue::NeedStaminaDodge)) {
        return;
    }
    SetRotateToMoveDir();
    PlayActionDodge();
    ComboSkillID = 0;
}

void Actor::StartGuardObjects() {
    GuardObjects = ToRefs(Util::ObjectFunc::FindGameObjectsInGameObject(Object(), "Guard"));
}

void Actor::UpdateGuard() {
    for (SceneObject* guard : GuardObjects) {
        if (guard) {
            guard->SetActive(false);
        }
    }
}

bool Actor::NoHitMotion() const {
    return StateNoHitMotion || (noHitMotion_ && !IsStun() && !IsPlayingAction(true));
}

// Doesn't interrupt a running action; the guard raised during one shows no guard motion yet.
void Actor::PlayActionGuard() {
    if (!IsPlayingAction(true)) {
        PlayActionOne(ActionGuard, "Guard", {});
    }
}

void Actor::PlayActionDodge() {
    PlayActionOne(ActionDodge, "Dodge", {});
}

void Actor::PlayActionParry() {
    PlayActionOne(ActionParry, "Parry", {});
}

void Actor::PlayActionGuardBlock() {
    PlayActionOne(ActionGuardBlock, "Guard", {});
}

void Actor::PlayActionHit() {
    if (!NoHitMotion()) {
        PlayActionOne(ActionHit);
    }
}

void Actor::SetDragMove(Vector3 move) {
    if (!IsMovable) {
        return;
    }
    // A DragWeight of 0 gives the full push and one of 100 gives half. The new push replaces the
    // old one rather than adding to it.
    DragMove = move * DragMoveSpeed * 100 / (DragWeight + 100);
    // Without this, the earlier routine would go on and move the actor twice per frame.
    StopDragMove();
    dragRoutine_ = StartRoutine(DragMoveProc());
}

void Actor::StopDragMove() {
    dragRoutine_.Stop();
}

Routine Actor::DragMoveProc() {
    while (DragMove.Length() > 0.1f) {
        const float dt = GameTime::Delta();
        MovePos(DragMove * dt);
        // The cap keeps a long frame from reversing the push: 0.5 * 4 = 2 would give a factor of
        // -1, but capped it stops at 0.
        DragMove *= 1 - std::min(dt * DragMoveDownSpeed, 1.0f);
        co_await NextFrame();
    }
}

} // namespace Valdrenne::Game
