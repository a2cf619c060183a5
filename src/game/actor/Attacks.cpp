/*
 * Turns attack input into actions, and the attack events of those actions into blows and bullets.
 * PressAttack either starts a skill or, inside a combo window, stores its ID for
 * OnActorActionCombo to pick up. Starting an action pays stamina first and then goes through
 * ChainAttack, which replaces the running action. While the action plays, OnActorActionAttack
 * leads to AttackMelee or AttackShoot according to the weapon. CheckAttackMelee carries the memory
 * of who was already struck from one call to the next.
 */
#include "base/Random.h"
#include "base/math/Extentions.h"
#include "common/records/GameValue.h"
#include "common/tables/Tables.h"
#include "engine/scene/Scene.h"
#include "game/actor/Actor.h"
#include "game/actor/RefList.h"
#include "game/actor/weapon/AttackPoint.h"
#include "game/actor/weapon/Weapon.h"
#include "game/client/Client.h"
#include "game/rules/GameUtil.h"

namespace Valdrenne::Game {
namespace {

const SkillData* SlotSkill(SlotID slot) {
    return Client::Instance ? Client::Instance->GetSlotSkill(slot) : nullptr;
}

// The cost grows linearly with the level: a Base of 10 and an Add of 2 cost 16 at level 3. A skill
// without a row costs the same as a default attack.
float StaminaCost(const SkillData& skill) {
    const auto row = GameUtil::GetValue(GameValue::ValueTypeSkill, skill.ID, ValueType::NeedStamina);
    return row ? static_cast<float>(row->Base + row->Add * skill.Level) : GameValue::NeedStaminaDefAttack;
}

Quaternion Scatter(const Weapon& weapon) {
    if (!weapon.ShotSpread) {
        return Quaternion::Identity;
    }
    // The point lies in a disc one unit ahead, so its offset is the tangent of the deviation. A
    // point of (0.5, 0) with a radius of 0.2 gives 0.1 sideways per unit forward, about 6 degrees.
    const Vector2 point = Random::InsideUnitCircle();
    const float radius = Math::Lerp(weapon.ShotSpreadMin, weapon.ShotSpreadMax, Random::Value());
    return Quaternion::LookRotation(ToVector3(point * radius, 1).Normalized());
}

} // namespace

void Actor::PressAttack(SlotID slot) {
    if (IsDead() || IsStop || IsStun() || IsGuard()) {
        return;
    }
    // In the combo window the last press wins, and pressing a slot without a skill clears the
    // stored one.
    if (StateComboCheck) {
        const SkillData* skill = SlotSkill(slot);
        ComboSkillID = skill ? skill->ID : 0;
    } else if (!IsPlayingAction(true)) {
        PlayActionSkill(slot);
    }
}

void Actor::PlayActionSkill(SlotID slot) {
    PlayActionSkill(SlotSkill(slot));
}

void Actor::PlayActionSkill(int skillid) {
    if (Client* client = Client::Instance) {
        PlayActionSkill(client->GetSkill(skillid));
    }
}

// Stamina is tried last, after the skill, its row and its timeline are known to exist, so a skill
// that can't be played costs nothing. ActionSkill holds the skill until the stop callback resets
// it; the status is rebuilt at both ends.
void Actor::PlayActionSkill(const SkillData* skill) {
    if (!skill || skill->Slot == SlotID::None) {
        return;
    }
    const TableSkill::Row row = Tables::Instance().TableSkill.Get(skill->ID);
    const TimelinePtr action = row ? Client::LoadAsset<Timeline>("Actor/Action", row->Action) : nullptr;
    if (!action || !TryUseStamina(StaminaCost(*skill))) {
        return;
    }
    ActionSkill = *skill;
    UpdateStatus();
    RotateToTarget();
    ChainAttack(action, [this] {
        ActionSkill.reset();
        UpdateStatus();
    });
}

void Actor::PlayActionSkill(const TimelinePtr& action) {
    if (action && TryUseStamina(GameValue::NeedStaminaDefAttack)) {
        RotateToTarget();
        ChainAttack(action, {});
    }
}

// Takes no stamina and doesn't turn to the target, unlike the PlayActionSkill overload for a
// timeline.
void Actor::PlayActionCombo(const TimelinePtr& action) {
    if (action) {
        ChainAttack(action, {});
    }
}

void Actor::ChainAttack(const TimelinePtr& action, Callback stop) {
    StopAction(false);
    PlayActionOne(action, "Attack", std::move(stop));
    // The stored press is used up here; otherwise the new action could follow it a second time.
    ComboSkillID = 0;
}

// Follows a stored press only if it matches the event: with 7 stored, an event for 3 does nothing
// and leaves the 7 for a later event. A ComboAction takes precedence over looking the skill up by
// its ID.
void Actor::OnActorActionCombo(const ActorActionData& data) {
    if (ComboSkillID == 0 || ComboSkillID != data.ComboSkillID) {
        return;
    }
    if (data.ComboAction) {
        PlayActionSkill(data.ComboAction);
    } else {
        PlayActionSkill(data.ComboSkillID);
    }
}

void Actor::OnActorActionAttack(const ActorActionData& data, bool first) {
    if (Weapon && Weapon->AttackDot) {
        // Passing true makes each timed tick count as a new attack, so the same target can be
        // struck again and a shooting weapon fires again.
        UpdateTimeAttackDot.Update(Weapon->AttackDotTime, [&] { ActorActionAttack(data, true); });
    } else {
        ActorActionAttack(data, first);
    }
}

void Actor::ActorActionAttack(const ActorActionData& data, bool first) {
    if (!Weapon) {
        return;
    }
    if (Weapon->AttackType == WeaponAttackType::Melee) {
        // A new swing forgets who was struck. Later calls of the same swing keep the list, so a
        // target that stays in the blade's path is hit once.
        if (first) {
            CheckAttackMelee.clear();
        }
        AttackMelee(data);
    } else if (first) {
        AttackShoot(data);
    }
}

void Actor::AttackMelee(const ActorActionData& data) {
    const LayerMask layers = Layer::Hit;
    for (const AttackPoint* point : GetAttackPoint(data.AttackPointID)) {
        if (!point) {
            continue;
        }
        Vector3 pos;
        std::vector<CastHit> hits = point->GetHit(layers, pos);
        // Only the first collider of a target counts, because AddOnce refuses the others. Sorting
        // guards first therefore lets a shield take the blow even when the body is nearer.
        SortGuardsFirst(hits);
        for (const CastHit& hit : hits) {
            Hitable* struck = GetHitable(hit.Collider);
            // AddOnce must stay last: a target that NoHit lets through isn't recorded and can
            // still be struck later in the swing.
            if (struck && struck != this && !struck->NoHit() && AddOnce(CheckAttackMelee, struck)) {
                // A parry rebuilds the attacker's status while the hit is being resolved.
                const ActorStatus status = Status;
                struck->OnHit(hit.Collider, this, &status, &data, pos, XZN(struck->Object()->Position() - Pos()));
            }
        }
    }
}

void Actor::AttackShoot(const ActorActionData& data) {
    // The type is written Game::Weapon because the member Weapon hides the class name here.
    const Game::Weapon* weapon = Weapon;
    if (!weapon) {
        return;
    }
    for (const AttackPoint* point : GetAttackPoint(data.AttackPointID)) {
        if (!point) {
            continue;
        }
        const Vector3 muzzle = point->Object()->Position();
        Vector3 direction = point->Object()->Forward();
        // The horizontal part of the aim comes from the attack point; only the height follows the
        // target. A target offset by (0, -3, 4) from the muzzle gives y = -0.6, and without a
        // target the shot is level.
        direction.y = weapon->ShotRotTarget && HasTarget() ? (TargetBodyPos() - muzzle).Normalized().y : 0;
        const Quaternion aim = Quaternion::LookRotation(direction.Normalized());
        for (int shot = 0; shot < weapon->ShotCount; ++shot) {
            // Each bullet draws its own scatter, applied within the frame of the aim. A ShotCount
            // of 5 makes five bullets and asks for five muzzle effects.
            ShootBullet(weapon, muzzle, aim * Scatter(*weapon), &data);
            AttachObjectTarget(weapon->ShotEffect, weapon->EffectPoint);
        }
    }
}

void Actor::ShootBullet(const Game::Weapon* weapon, Vector3 pos, Quaternion rot, const ActorActionData* action) {
    if (!action || !weapon || !weapon->Bullet) {
        return;
    }
    auto* bullet = Instantiate(weapon->Bullet, pos, rot)->AddComponent<Projectile>();
    bullet->Shooter = this;
    bullet->ShooterStatus = Status;
    bullet->Speed = weapon->BulletSpeed;
    bullet->Size = weapon->BulletSize;
    bullet->Gravity = weapon->BulletGravity;
    bullet->Range = weapon->BulletRange;
    bullet->GunMargin = weapon->GunMargin;
    bullet->HitEffectObject = weapon->HitEffect;
    bullet->WallEffectObject = weapon->WallEffect;
    bullet->AttackType = weapon->BulletHitType;
    bullet->ExplosionRange = weapon->BulletExplosionRange;
    bullet->Penetrate = weapon->BulletPenetrate;
}

// Fills the cache that GetAttackPoint reads, so it has to run again after the attack points below
// the actor change. Inactive ones are included.
void Actor::UpdateAttackPoints() {
    AttackPoints = ToRefs(Object()->GetComponentsInChildren<AttackPoint>(Inactive::Include));
}

// An ID of 0 or less selects the whole list, nulls included, so callers must check each entry.
// With points of ID 1, 1 and 2, asking for 1 returns two. The filter works on a copy and leaves
// AttackPoints intact.
std::vector<Ref<AttackPoint>> Actor::GetAttackPoint(int attackpointid) const {
    std::vector<Ref<AttackPoint>> points = AttackPoints;
    if (attackpointid > 0) {
        std::erase_if(points, [&](const AttackPoint* point) { return !point || point->ID != attackpointid; });
    }
    return points;
}

} // namespace Valdrenne::Game
