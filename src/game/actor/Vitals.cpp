/*
 * Keeps an actor's health, stamina and stats within their limits, reports changes to the stage
 * display and fits weapon and shield to the model. UpdateStatus builds Status anew from base
 * values, and FinishStatus then adds buffs and derives the limits that AddHP and AddStamina stop
 * at. EquipItems and ChangeWeapon both refresh effect trails and attack points once Weapon is set.
 */
#include "common/records/GameValue.h"
#include "common/tables/Tables.h"
#include "engine/scene/GameTime.h"
#include "game/actor/Actor.h"
#include "game/actor/ModelComponents.h"
#include "game/actor/weapon/Weapon.h"
#include "game/client/Client.h"
#include "game/rules/GameEvent.h"
#include "game/rules/GameUtil.h"
#include "game/ui/Widgets.h"
#include "game/ui/stage/UIStageMsg.h"
#include "util/ObjectFunc.h"

namespace Valdrenne::Game {

void Actor::AddHP(float hp) {
    // Negative amounts are refused rather than turned into damage, and a dead actor cannot be
    // healed back.
    if (hp < 0 || IsDead()) {
        return;
    }
    HP = std::min(HP + hp, MaxHP);
    UpdateStageHP(true);
}

void Actor::SubHP(float hp) {
    if (hp < 0 || IsDead()) {
        return;
    }
    HP -= hp;
    if (HP <= 0) {
        // HP 30 less 50 would be -20; it is set to 0 before Die and the gauge see it.
        HP = 0;
        Die();
    }
    UpdateStageHP(true);
}

void Actor::AddStamina(float st) {
    if (IsAlive()) {
        Stamina = std::min(Stamina + st, MaxStamina);
        UpdateStageStamina();
    }
}

void Actor::SubStamina(float st) {
    if (IsAlive()) {
        Stamina = std::max(Stamina - st, 0.0f);
        UpdateStageStamina();
    }
}

void Actor::UseStamina(float st) {
    if (IsAlive()) {
        SubStamina(st);
        // Each use restarts the pause, so stamina recovers only after the actor has used none for
        // that long. SubStamina alone starts no pause.
        DelayTimeStamina.Delay(GameValue::StaminaTimeDelay);
    }
}

bool Actor::TryUseStamina(float cost) {
    // A cost equal to what is left passes; a refused one takes nothing.
    if (cost > Stamina) {
        UIStageMsg::Show(GameUtil::GetString("no_stamina"));
        return false;
    }
    UseStamina(cost);
    return true;
}

void Actor::UpdateStamina() {
    if (!DelayTimeStamina.Delaying()) {
        AddStamina(GameValue::StaminaTimeUp * GameTime::Delta());
    }
}

void Actor::UpdateStatus() {
    UpdateStatusHero();
    UpdateStatusMonster();
}

void Actor::UpdateStatusHero() {
    constexpr float MaxHeroMoveSpeed = 10;
    if (!IsMy) {
        return;
    }
    Status = Client::Instance ? Client::Instance->GetHeroActorStatus() : ActorStatus{};
    if (ActionSkill) {
        GameUtil::AddStatus(Status, *ActionSkill);
    }
    FinishStatus();
    // Has to follow FinishStatus, which sets the speed: a Move of 120 gives 12 there and 10 here.
    MaxMoveSpeed = std::min(MaxMoveSpeed, MaxHeroMoveSpeed);
}

void Actor::UpdateStatusMonster() {
    if (IsMy) {
        return;
    }
    // Starting from blank keeps repeated updates from piling the monster's values up.
    Status = {};
    if (MonsterData) {
        GameUtil::AddStatus(Status, *MonsterData, MonsterLevel);
    }
    FinishStatus();
}

void Actor::FinishStatus() {
    // Buffs change Status, so they come before the limits are read from it.
    UpdateStatusBuffs();
    MaxHP = Status.HP;
    MaxStamina = Status.Stamina;
    MaxMoveSpeed = Status.Move * 0.1f;
    SetActionSpeed(Status.Speed * 0.01f);
}

void Actor::UpdateStageHP(bool ani) {
    if (StageHead) {
        GameUtil::SetGauge(StageHead, HPPercent(), ani);
    }
    if (IsMy) {
        GameEvent::OnEvent.Raise(GameEvent::Event::HeroHP);
    }
    if (IsBoss) {
        GameEvent::OnEvent.Raise(GameEvent::Event::BossHP);
    }
}

void Actor::UpdateStageStamina() const {
    if (IsMy) {
        GameEvent::OnEvent.Raise(GameEvent::Event::HeroStamina);
    }
}

void Actor::ChangeWeapon(int id) {
    const auto found = std::ranges::find_if(Weapons, [id](const Game::Weapon* one) { return one && one->ID == id; });
    if (found != Weapons.end()) {
        Weapon = *found;
        ResetEffectTrails();
        UpdateAttackPoints();
    }
}

void Actor::EquipItems() {
    using Util::ObjectFunc::GetComponentInGameObject;
    Weapon = GetComponentInGameObject<Game::Weapon>(EquipItem(SlotID::Weapon, WeaponPoint));
    ResetEffectTrails();
    Shield = GetComponentInGameObject<Game::Shield>(EquipItem(SlotID::Shield, ShieldPoint));
    UpdateAttackPoints();
    UpdateRender();
}

SceneObject* Actor::EquipItem(SlotID slot, SceneObject* point) {
    if (!point) {
        return nullptr;
    }
    // Cleared before the lookup, so an empty slot or an item without a table row leaves the point
    // bare.
    Util::ObjectFunc::DeactiveAndDestroyAllChild(point);
    const ItemData* item = Client::Instance ? Client::Instance->GetSlotItem(slot) : nullptr;
    const TableItem::Row row = item ? Tables::Instance().TableItem.Get(item->ID) : nullptr;
    SceneObject* model = row ? AttachObjectTarget(Client::LoadAsset<Template>("Item", row->Model), point) : nullptr;
    if (model) {
        model->SetLocalPosition(Vector3::Zero);
        model->SetLocalRotation(Quaternion::Identity);
    }
    return model;
}

} // namespace Valdrenne::Game
