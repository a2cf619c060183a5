/*
 * Carries an actor from creation through its frames to death and removal, leaving the details to
 * the methods of the other sections. Components are gathered first, a start call for the role
 * fills in status, and the first frame starts the AI and enables the controller. From then on the
 * frame update refreshes target, stamina and buffs, derives the state, and only then moves the
 * actor and advances its action. Death sets HP to zero, which the next update turns into the state
 * and its animation. The static list of enabled actors lets one call freeze or release them
 * together.
 */
#include "game/actor/Actor.h"

#include "common/records/GameValue.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/behaviour/BehaviourTreeOwner.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/timeline/TimelinePlayer.h"
#include "game/actor/ModelComponents.h"
#include "game/actor/RefList.h"
#include "game/actor/action/ActorPlayableOnStop.h"
#include "game/actor/weapon/Weapon.h"
#include "game/rules/GameUtil.h"
#include "game/stage/GamePlay.h"
#include "util/ObjectFunc.h"

namespace Valdrenne::Game {

using namespace Util::ObjectFunc;

void Actor::Describe(TypeBuilder<Actor>& type) {
    type.Inherits<Hitable>();
    type.Field("Anim", &Actor::Anim);
    type.Field("Body", &Actor::Body);
    type.Field("Audio", &Actor::Audio);
    type.Field("BodyMesh", &Actor::BodyMesh);
    type.Field("Materials", &Actor::Materials);
    type.Field("StepSounds", &Actor::StepSounds);
    type.Field("StageHeadHeight", &Actor::StageHeadHeight);
    type.Field("ActionParry", &Actor::ActionParry);
    type.Field("ActionDodge", &Actor::ActionDodge);
    type.Field("ActionGuard", &Actor::ActionGuard);
    type.Field("ActionGuardBlock", &Actor::ActionGuardBlock);
    type.Field("ActionHit", &Actor::ActionHit);
    type.Field("ActionStun", &Actor::ActionStun);
    type.Field("ActionDie", &Actor::ActionDie);
    type.Field("ActionDieTime", &Actor::ActionDieTime);
    type.Field("Weapons", &Actor::Weapons);
    type.Field("WeaponPoint", &Actor::WeaponPoint);
    type.Field("ShieldPoint", &Actor::ShieldPoint);
    type.Field("SeekTarget", &Actor::SeekTarget);
    type.Field("SeekAngle", &Actor::SeekAngle);
    type.Field("SeekDistMin", &Actor::SeekDistMin);
    type.Field("SeekDistTarget", &Actor::SeekDistTarget);
    type.Field("SeekDistMax", &Actor::SeekDistMax);
    type.Field("GroupDist", &Actor::GroupDist);
    type.Field("DragWeight", &Actor::DragWeight);
    type.Field("IsMovable", &Actor::IsMovable);
    type.Field("MaxMoveSpeed", &Actor::MaxMoveSpeed);
    type.Field("MoveSpeedAni", &Actor::MoveSpeedAni);
    type.Field("HP", &Actor::HP);
    type.Field("MaxHP", &Actor::MaxHP);
    type.Field("Stamina", &Actor::Stamina);
    type.Field("MaxStamina", &Actor::MaxStamina);

    // These are computed by methods, except BossPhase, which is a plain field.
    type.Property("HasTarget", &Actor::HasTarget);
    type.Property("TargetDist", &Actor::TargetDist);
    type.Property("HPPercent", &Actor::HPPercent);
    type.Property("BossPhase", &Actor::BossPhase);
    type.Property("IsStun", &Actor::IsStun);
    type.Property("IsGuard", &Actor::IsGuard);
    type.Property("IsMove", &Actor::IsMove);
    type.Property("IsFree", &Actor::IsFree);
}

void Actor::OnCreate() {
    AITree = Object()->GetComponent<BehaviourTreeOwner>();
    EffectTargets = ToRefs(Object()->GetComponentsInChildren<EffectTarget>(Inactive::Include));
    Character = Object()->GetComponent<CharacterController>();
    if (Character) {
        // Off until OnFirstFrame, so a MovePos before then shifts the actor without colliding.
        Character->SetEnabled(false);
    }
    Playable = Object()->GetComponent<TimelinePlayer>();
    ActorPlayableOnStops = ToRefs(Object()->GetComponentsInChildren<ActorPlayableOnStop>(Inactive::Include));
    StopPlayable();
    if (!Audio) {
        Audio = GetComponentInGameObject<AudioSource>(Object(), "Audio");
    }
}

void Actor::OnEnable() {
    // An actor that is disabled and enabled again goes to the back of the list.
    Actors.emplace_back(this);
}

void Actor::OnFirstFrame() {
    StartAI();
    StartGuardObjects();
    UpdateAttackPoints();
    if (Character) {
        Character->SetEnabled(true);
    }
    // Heading and rotations start from how the actor was placed; otherwise it would turn towards
    // the default MoveDir, Vector3::Forward.
    MoveDir = Object()->Forward();
    CurRot = CurMoveRot = Object()->Rotation();
    ResetEffectTrails();
    UpdateGroup();
    UpdateRender();
    AddStageHead();
}

// The timeline reports after this, so what its clips do is seen by the next frame.
void Actor::OnFrame() {
    UpdateTarget();
    UpdateStamina();
    UpdateBuff();
    // Follows the updates above, so a change they make to HP, stun or guard shows in this frame's
    // animation.
    SetActorState(DeriveState());
    UpdateGuard();
    UpdateMove();
    UpdateEffectTrail();
    UpdateAction();
    UpdateActionState();
}

void Actor::OnDisable() {
    // Also sweeps out references whose actor no longer exists.
    std::erase_if(Actors, [this](const Actor* actor) { return !actor || actor == this; });
}

void Actor::OnDestroyed() {
    StopAI();
    RemoveStageHead();
    RemoveAllAttachedObjects();
}

void Actor::HeroStart() {
    UpdateStatusHero();
    EquipItems();
    // The status update leaves HP and stamina alone, so they are filled here, once the maxima are
    // known.
    HP = MaxHP;
    Stamina = MaxStamina;
}

void Actor::MonsterStart(TableMonster::Row md, int level) {
    // Without a row nothing is set, and HP and stamina keep their authored or default values.
    if (!md) {
        return;
    }
    MonsterData = std::move(md);
    MonsterLevel = level;
    UpdateStatusMonster();
    ChangeWeapon(0);
    HP = MaxHP;
    Stamina = MaxStamina;
}

void Actor::TrapStart(int id) {
    // Emptied first, so that a repeated call does not add the trap's values twice. Unlike the
    // other roles, a trap keeps its HP and stamina as they are.
    Status = {};
    GameUtil::AddStatus(Status, GameUtil::GetValues(GameValue::ValueTypeTrap, id), 0);
    ChangeWeapon(0);
}

void Actor::Stop(bool stop) {
    // Loops over a copy, because a stop callback may enable or disable actors and so change the
    // list.
    for (Actor* actor : std::vector(Actors)) {
        if (!actor) {
            continue;
        }
        actor->IsStop = stop;
        if (stop) {
            actor->StopMove();
            actor->StopAction(true);
            actor->StopAI();
        } else {
            actor->FollowHeldGuard();
            // The tree begins at its root again and does not resume where the freeze cut it off.
            actor->StartAI();
        }
    }
}

// The first match wins: a stunned actor with its guard up and HP 0 is Die, not Stun or Guard.
ActorState Actor::DeriveState() const {
    if (IsDead()) {
        return ActorState::Die;
    }
    if (IsStun()) {
        return ActorState::Stun;
    }
    return IsGuard() ? ActorState::Guard : ActorState::Idle;
}

void Actor::SetActorState(Game::ActorState state) {
    // Stores the new state and goes on only if it differs, so a fade starts once per change. As
    // the state begins as Idle, an actor idle on its first update starts no fade here.
    if (std::exchange(ActorState, state) == state) {
        return;
    }
    switch (state) {
    case ActorState::Idle: return PlayAnimFade("move");
    case ActorState::Guard: return PlayAnimFade("guard");
    case ActorState::Stun: return; // The stun action shows it.
    case ActorState::Die: return PlayAnimFade("die");
    }
}

void Actor::StartStun() {
    if (IsAlive()) {
        StopAction(true);
        StopMove();
        PlayActionOne(ActionStun);
    }
}

// Stops whatever action is current, not just the stun. The check keeps a call after death from
// cutting off ActionDie.
void Actor::EndStun() {
    if (IsAlive()) {
        StopAction(true);
    }
}

void Actor::Die() {
    if (DoDie) {
        return;
    }
    // HP and DoDie are set before the teardown, so callbacks run by it already see a dead actor:
    // StartStun and EndStun do nothing, and a nested Die returns at once.
    HP = 0;
    DoDie = true;
    Target = nullptr;
    StopAI();
    StopMove();
    RemoveBuffAll();
    RemoveStageHead();
    RemoveAllAttachedObjects();
    StopAction(true);
    PlayActionOne(ActionDie);
    StartRoutine(DisableCollidersProc());
    if (IsEnemy) {
        StartRoutine(RemoveProc());
    }
    if (GamePlay* play = GamePlay::Instance) {
        play->Die(this);
    }
}

Routine Actor::DisableCollidersProc() {
    co_await WaitSeconds(1);
    DisableColliders();
}

// With the default ActionDieTime of 3, the body lies until second 3, sinks about 1.5 units (3 s at
// 0.5) and is destroyed near second 6.
Routine Actor::RemoveProc() {
    constexpr float SinkTime = 3;
    constexpr float SinkSpeed = 0.5f;
    co_await WaitSeconds(ActionDieTime);
    // Needed when ActionDieTime is under a second, since DisableCollidersProc has not yet run by
    // then.
    DisableColliders();
    for (float elapsed = 0; elapsed < SinkTime;) {
        elapsed += GameTime::Delta();
        Object()->SetPosition(Pos() + Vector3::Down * (SinkSpeed * GameTime::Delta()));
        co_await NextFrame();
    }
    Destroy(Object());
}

void Actor::DisableColliders() {
    // Ends a knockback still under way, so it cannot push the body once the colliders are off.
    StopDragMove();
    // Inactive children count too, so one that is activated later does not bring back an enabled
    // collider.
    for (Collider* collider : Object()->GetComponentsInChildren<Collider>(Inactive::Include)) {
        collider->SetEnabled(false);
    }
}

} // namespace Valdrenne::Game
