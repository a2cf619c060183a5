#pragma once

#include "common/records/ActorStatus.h"
#include "common/records/GameData.h"
#include "common/tables/StageTables.h"
#include "engine/animation/HumanBone.h"
#include "engine/scene/SceneObject.h"
#include "game/actor/Hitable.h"
#include "game/actor/action/ActorAction.h"
#include "game/actor/action/ActorActionData.h"
#include "game/actor/action/ActorActionState.h"
#include "game/actor/buff/Buff.h"
#include "util/Timers.h"

namespace Valdrenne::Engine {
class Animator;
class AudioSource;
class BehaviourTreeOwner;
class CharacterController;
class Material;
class ObjectRenderer;
class SkinnedMeshRenderer;
class TimelinePlayer;
} // namespace Valdrenne::Engine

namespace Valdrenne::Game {

class ActorPlayableOnStop;
class AttackPoint;
class EffectTarget;
class Shield;
class Slashwake;
class Weapon;

enum class ActorState { Idle, Guard, Stun, Die };

/// The fighting component of the hero, the monsters and the traps. All its times are seconds of game time.
///
/// Whoever instantiates an actor sets its role and calls `HeroStart`, `MonsterStart` or `TrapStart` before its first
/// frame. An operation whose asset, component or target is missing does nothing. Each section below has a source file
/// of its name; docs/actors.md tells how to author one.
class Actor final : public Hitable {
public:
    using Callback = std::function<void()>;
    using TimelinePtr = std::shared_ptr<Timeline>;
    using TemplatePtr = std::shared_ptr<Template>;

    static void Describe(TypeBuilder<Actor>& type);

    // ---- Actor: role, life cycle and death

    /// The enabled actors, oldest first.
    static inline std::vector<Ref<Actor>> Actors;

    bool IsMy = false;    ///< The hero.
    bool IsEnemy = false; ///< A spawned monster: it sinks and is destroyed after its death.
    bool IsBoss = false;
    TableMonster::Row MonsterData;
    int MonsterLevel = 0;
    Game::ActorState ActorState = Game::ActorState::Idle; ///< Derived anew each frame.
    bool IsStop = false;                                  ///< Frozen by `Stop`.
    bool DoDie = false;
    float ActionDieTime = 3; ///< From an enemy's death until it sinks.

    void HeroStart();
    void MonsterStart(TableMonster::Row md, int level);
    void TrapStart(int id);

    /// Freezes or releases every actor.
    static void Stop(bool stop);
    void SetActorState(Game::ActorState state);
    void StartStun();
    void EndStun();
    /// Happens once, however often it is called.
    void Die();

    // ---- Vitals: status, HP, stamina and equipment

    ActorStatus Status;
    float HP = 100;
    float MaxHP = 100;
    float Stamina = 100;
    float MaxStamina = 100;
    DelayTimeGame DelayTimeStamina; ///< The pause of regeneration after a spend.

    std::vector<Ref<Game::Weapon>> Weapons; ///< For `ChangeWeapon`.
    Ref<Game::Weapon> Weapon;
    Ref<Game::Shield> Shield;
    Ref<SceneObject> WeaponPoint;
    Ref<SceneObject> ShieldPoint; ///< Also where parries and blocks spark.

    bool IsDead() const { return HP <= 0; }
    /// By HP. Whether the component still exists is what a `Ref` tells.
    bool IsAlive() const { return HP > 0; }
    /// A fraction, 0 without a maximum. It exceeds 1 after the maximum has dropped.
    float HPPercent() const { return MaxHP == 0 ? 0 : HP / MaxHP; }
    float StaminaPercent() const { return MaxStamina == 0 ? 0 : Stamina / MaxStamina; }

    // These five do nothing for a dead actor, and the first two ignore a negative amount.
    void AddHP(float hp);
    void SubHP(float hp);
    void AddStamina(float st);
    void SubStamina(float st);
    /// `SubStamina` that also pauses regeneration.
    void UseStamina(float st);

    /// Rebuilds `Status` and the maxima and speeds that follow from it. HP and stamina stay as they are.
    void UpdateStatus();
    void UpdateStatusHero();
    void UpdateStatusMonster();
    void UpdateStageHP(bool ani);
    void UpdateStageStamina() const;

    void ChangeWeapon(int id);
    void EquipItems();
    /// Replaces the children of `point` by the model of the player's item in that slot.
    SceneObject* EquipItem(SlotID slot, SceneObject* point);

    // ---- Actions: timelines and what their clips do

    TimelinePtr ActionParry;
    TimelinePtr ActionDodge;
    TimelinePtr ActionGuard;
    TimelinePtr ActionGuardBlock;
    TimelinePtr ActionHit;
    TimelinePtr ActionStun;
    TimelinePtr ActionDie;

    std::shared_ptr<Game::ActorAction> ActorAction; ///< The one that plays, if any.
    Callback OnStop;                                ///< Its stop callback.
    Ref<TimelinePlayer> Playable;
    std::vector<Ref<ActorPlayableOnStop>> ActorPlayableOnStops;
    std::vector<Ref<SceneObject>> AttachedObjectsOnAction;

    ActorActionState<bool> StateSkip;
    ActorActionState<bool> StateHoldMove;
    ActorActionState<bool> StateHoldRot;
    ActorActionState<bool> StateNoHit;
    ActorActionState<bool> StateNoDamage;
    ActorActionState<bool> StateNoHitMotion;
    ActorActionState<bool> StateComboCheck;
    ActorActionState<bool> StateParry;
    ActorActionState<bool> StateDodge;
    ActorActionState<bool> StateSlow;
    ActorActionState<bool> StateWarring;
    std::map<std::string, ActorActionState<bool>> StateBoolByNames;

    /// A factor on actions, animation, walking and turning.
    float ActionSpeed() const { return actionSpeed_; }
    void SetActionSpeed(float speed);
    void UpdateActionSpeed();

    /// Stops the current action, with its callback, and starts `act`.
    void PlayAction(std::shared_ptr<Game::ActorAction> act, Callback stop);
    /// `onstop` says whether the stop callback runs.
    void StopAction(bool onstop);
    /// Without a timeline the action still replaces the current one, and ends on the next update.
    std::shared_ptr<ActorActionOne> PlayActionOne(TimelinePtr action, Callback stop = {});
    std::shared_ptr<ActorActionOne> PlayActionOne(TimelinePtr action, std::string_view tag, Callback stop);
    std::shared_ptr<ActorActionWait> PlayActionWait(TimelinePtr action, float time, Callback stop = {});
    std::shared_ptr<ActorActionWait> PlayActionWait(TimelinePtr action, float time, std::string_view tag,
                                                    Callback stop);
    /// With `skip`, an action that has reached a Skip clip counts as over.
    bool IsPlayingAction(bool skip) const { return ActorAction && !(skip && StateSkip); }
    bool IsPlayingAction(std::string_view tag, bool skip) const;
    void UpdateAction();
    void UpdateActionState();

    ActorActionState<bool>& GetActionStateBool(const std::string& name) { return StateBoolByNames[name]; }
    void SetActionState(const std::string& name) { GetActionStateBool(name).SetValue(true); }
    bool GetActionState(const std::string& name) { return GetActionStateBool(name).Value(); }

    void PlayPlayable(const TimelinePtr& action, TimelineWrapMode wrapMode);
    void StopPlayable();
    bool IsPlayingPlayable() const;
    void BindPlayable(const Timeline& action);

    void OnActorActionStart(const ActorActionData& /*data*/) {}
    void OnActorActionEnd(const ActorActionData& data);
    /// One report of a clip or marker. `first` is true for the first of each playing.
    void OnActorActionPlay(const ActorActionData& data, float deltatime, float weight, bool first);
    void OnActorActionChangeWeapon(const ActorActionData& data) { ChangeWeapon(data.WeaponID); }

    // ---- Attacks: buttons, skills, combos, blades and shots

    std::optional<SkillData> ActionSkill; ///< The skill whose values count in the status.
    int ComboSkillID = 0;                 ///< The skill asked for in a combo window; 0 for none.
    std::vector<Ref<AttackPoint>> AttackPoints;
    std::vector<Ref<Hitable>> CheckAttackMelee; ///< Those that the current Attack clip has struck.
    UpdateTimeGame UpdateTimeAttackDot;

    void Attack1() { PressAttack(SlotID::Attack1); }
    void Attack2() { PressAttack(SlotID::Attack2); }
    void Attack3() { PressAttack(SlotID::Attack3); }

    /// Only a skill that is set in a slot can be played, and only for its stamina.
    void PlayActionSkill(SlotID slot);
    void PlayActionSkill(int skillid);
    void PlayActionSkill(const SkillData* skill);
    /// The next step of a combo, for the default cost. The values of the skill before it stay in the status.
    void PlayActionSkill(const TimelinePtr& action);
    /// The same for free, and without turning to the target.
    void PlayActionCombo(const TimelinePtr& action);

    void OnActorActionCombo(const ActorActionData& data);
    void OnActorActionAttack(const ActorActionData& data, bool first);
    void ActorActionAttack(const ActorActionData& data, bool first);
    void AttackMelee(const ActorActionData& data);
    void AttackShoot(const ActorActionData& data);
    void ShootBullet(const Game::Weapon* weapon, Vector3 pos, Quaternion rot, const ActorActionData* action);
    void UpdateAttackPoints();
    /// All of them for an id of 0 or less.
    std::vector<Ref<AttackPoint>> GetAttackPoint(int attackpointid) const;

    // ---- Hits: taking, guarding, parrying and dodging them

    static constexpr float ParryTime = 0.3f; ///< After `GuardOn`.
    static constexpr float DragMoveSpeed = 3;
    static constexpr float DragMoveDownSpeed = 10;

    float DragWeight = 50; ///< Resistance to knockback: 100 halves it.
    Vector3 DragMove;      ///< The velocity of the knockback.
    float GuardTime = 0;   ///< When the guard was last raised.
    std::vector<Ref<SceneObject>> GuardObjects;

    bool NoHit() const override { return IsDead() || StateNoHit; }
    void OnHit(Collider* collider, Actor* attacker, const ActorStatus* atstatus, const ActorActionData* act,
               Vector3 pos, Vector3 dir) override;
    /// True with the chance p / (p + 100) * 100 / (r + 100).
    static bool RateProp(float p, float r);
    /// Gives the living mates this actor's target.
    void OnGroupAttack();

    /// Whether the guard is raised and counts: not while stunned, attacking or reeling.
    bool IsGuard() const;
    /// Whether it is raised at all.
    bool IsGuardObject() const { return isGuard_; }
    void SetIsGuard(bool guard);
    // Both are dropped while the actor is frozen; its guard then follows the last of them once it is released.
    void GuardOn();
    void GuardOff();
    void Dodge();
    void StartGuardObjects();
    void UpdateGuard();

    /// Whether hits play no reaction now.
    bool NoHitMotion() const;
    /// Spares the actor the reaction whenever it is neither stunned nor in the middle of an action.
    void SetNoHitMotion(bool noHitMotion) { noHitMotion_ = noHitMotion; }

    void PlayActionGuard();
    void PlayActionDodge();
    void PlayActionParry();
    void PlayActionGuardBlock();
    void PlayActionHit();

    /// Starts a knockback in place of the one under way.
    void SetDragMove(Vector3 move);
    void StopDragMove();

    // ---- Buffs

    std::vector<std::shared_ptr<Buff>> Buffs; ///< Highest `Order` first.

    /// Unless the actor is dead, or one of its buffs refuses the new one.
    void AddBuff(const std::shared_ptr<Buff>& buff);
    void RemoveBuff(std::shared_ptr<Buff> buff);
    void RemoveBuffAll();
    void UpdateBuff();
    void UpdateStatusBuffs();
    void UpdateColor();
    void UpdateColorBuff(ActorColor& color) const;
    bool IsStun() const;

    template <class Kind>
    bool HavBuff() const {
        return std::ranges::any_of(Buffs, [](const auto& buff) { return buff->template Is<Kind>(); });
    }

    template <class Kind>
    void RemoveBuff() {
        for (const std::shared_ptr<Buff>& buff : std::vector(Buffs)) {
            if (buff->Is<Kind>()) {
                RemoveBuff(buff);
            }
        }
    }

    // ---- Movement: the stick, walking and turning

    Ref<CharacterController> Character;
    bool IsMovable = true;
    float MaxMoveSpeed = 5;             ///< Units per second at full stick.
    float MoveSpeedAni = 1;             ///< The speed that the animator sees as a "movespeed" of 1.
    float AIMoveSpeed = 1;              ///< A factor.
    Vector3 MoveDir = Vector3::Forward; ///< Where it wants to go and face.
    float MoveSpeed = 0;                ///< The share of `MaxMoveSpeed` that it wants.
    float CurMoveSpeed = 0;
    Quaternion CurMoveRot; ///< The heading of the walk, on its way to `MoveDir`.
    Quaternion CurRot;     ///< That of the body.
    Vector3 MoveHitNormal; ///< Of the controller's latest contact.
    float MoveAnimSpeed = 0;

    void JoystickDrag(Vector2 drag);
    void JoystickUp() { StopMove(); }
    /// The stick's x and y as a direction on the ground, as the stage camera sees it.
    static Vector3 CalcMoveDir(Vector3 drag);
    /// The length is the speed; inside the dead zone the actor stops.
    void SetMoveDir(Vector3 dir);
    /// Ends walking, path and chase. The body goes on turning.
    void StopMove();
    bool IsMove() const { return DoMoveToWays || DoMoveToTarget; }
    void UpdateMove();

    Vector3 Pos() const { return Object()->Position(); }
    /// Moves by an offset, colliding if there is an enabled controller.
    void MovePos(Vector3 move);
    void SetPos(Vector3 pos);
    void SetRot(Quaternion rot) { Object()->SetRotation(rot); }
    /// Turns at once.
    void SetRotateTo(Vector3 dir);
    /// Turns over the next frames.
    void RotateTo(Vector3 dir);
    void SetRotateToMoveDir();

    // ---- Navigation: paths and chases

    static constexpr float PatrolPosMinDist = 1;
    static constexpr float PatrolPosMaxDist = 30;

    bool DoMoveToWays = false;
    std::vector<Vector3> MoveToWays; ///< The corners still to reach.
    float MoveToWaysSpeed = 1;
    Callback OnEndMoveToWays;
    bool DoMoveToTarget = false;
    float MoveToTargetDist = 1;
    Vector3 CheckMoveTargetPos; ///< Where the target was when the chase last planned.
    UpdateTimeGame UpdateTimeMoveToTarget;
    Vector3 PatrolPos;

    /// Without a path, what is under way goes on. `end` runs only if the last corner is reached.
    void MoveTo(Vector3 pos, float spd, Callback end);
    /// Chases the target until it is nearer than `dist`.
    void MoveToTarget(float dist);
    /// Searches the navigation mesh in `count` radii that grow by `step` from 0. `ret` is `pos` after a failure.
    static bool GetNavNearPos(Vector3 pos, Vector3& ret, float step, int count);

    // These are ignored while the actor is dead, stunned or in the middle of an action.
    void AIMoveTo(Vector3 mov, float speed); ///< `mov` is in the actor's own space.
    void AIFindPatrolPos(float dist);
    void AIMoveToPatrolPos();
    void AIMoveToTarget(float dist);
    void AIMoveToFallback(float dist);

    // ---- Targeting: targets, groups and the AI

    static constexpr float TimeTarget = 0.2f; ///< Between two choices of target.

    Ref<SceneObject> Body; ///< The point to measure and aim at; the actor's origin without it.
    bool SeekTarget = true;
    float SeekAngle = 50;      ///< Half of a monster's view cone, in degrees.
    float SeekDistMin = 5;     ///< Within it a monster notices an enemy unseen.
    float SeekDistTarget = 10; ///< Within it a monster keeps its target unseen.
    float SeekDistMax = 20;
    float GroupDist = 10; ///< Team mates this near on the first frame form a group.
    Ref<Actor> Target;
    std::vector<Ref<Actor>> Group;
    DelayTimeGame DelayTimeTarget;
    Ref<BehaviourTreeOwner> AITree;
    int BossPhase = 1;

    Vector3 BodyPos() const { return Body ? Body->Position() : Pos(); }
    bool HasTarget() const { return Target && Target->IsAlive(); }
    // Without a living target: zero, zero, the largest float, forward and false.
    Vector3 TargetPos() const;
    Vector3 TargetBodyPos() const;
    float TargetDist() const;
    Vector3 TargetDir() const;
    bool TargetIsFront() const;
    void RotateToTarget();

    void UpdateTarget();
    void UpdateSeekTargetHero();
    void UpdateSeekTargetMonster();
    void UpdateGroupTarget();
    void UpdateGroup();

    /// Starts the behaviour tree from its root.
    void StartAI();
    void StopAI();
    /// Attacks, unless busy. `buff` may be "noguard" or "noparry", for `time`.
    void AIPlayAction(const TimelinePtr& action, std::string_view buff, float time);
    void SetPhase(int phase, std::string_view buff, const TimelinePtr& action);
    /// "type1" or "type2".
    void SetBossBuff(std::string_view buff);

    // ---- Presentation: animation, sound, tint, trails and the head marker

    Ref<Animator> Anim;
    Ref<AudioSource> Audio;
    std::vector<std::shared_ptr<AudioClip>> StepSounds;
    Ref<SkinnedMeshRenderer> BodyMesh;
    std::vector<Ref<ObjectRenderer>> Renderers;
    std::vector<std::shared_ptr<Material>> Materials;
    std::vector<std::shared_ptr<Material>> SetActorColors; ///< The materials that take the tint.
    std::vector<Ref<Slashwake>> EffectTrails;
    Ref<SceneObject> StageHead; ///< A monster's floating HP marker.
    float StageHeadHeight = 2.5f;

    void PlayAnim(std::string_view name);
    void PlayAnimFade(std::string_view name);
    /// Holds the pose for a time.
    void StopAnim(float time);
    void Rebind();
    SceneObject* GetBone(HumanBone bone) const;

    /// `sound` names a stage sound.
    void PlaySound(std::string_view sound);
    void PlaySound(const std::shared_ptr<AudioClip>& clip, float volume);
    /// One of them at random.
    void PlaySound(const std::vector<std::shared_ptr<AudioClip>>& clips, float volume);
    void StepWalk();
    void StepRun();

    void UpdateRender();
    void ResetEffectTrails();
    void UpdateEffectTrail();
    /// Lights the trails with that id for this frame.
    void SetEffectTrail(int id);

    void AddStageHead();
    void RemoveStageHead();
    void ShowStageHead(bool show);
    Vector3 StageHeadPos() const { return Pos() + Vector3::Up * StageHeadHeight; }

    // ---- Attachments: copies of effect templates. Each gives the copy, or null when something is missing.

    std::vector<Ref<EffectTarget>> EffectTargets;

    /// The template that a `name` stands for below: the one of that name in the folder "Object".
    static TemplatePtr LoadObject(std::string_view name);

    // As a child of the actor; `pos` and `dir` are local.
    SceneObject* AttachObject(const TemplatePtr& obj);
    SceneObject* AttachObject(std::string_view name);
    SceneObject* AttachObject(const TemplatePtr& obj, Vector3 pos, Vector3 dir);
    SceneObject* AttachObject(std::string_view name, Vector3 pos, Vector3 dir = Vector3::Forward);

    // As a child of the target, which a text finds by name below the actor.
    SceneObject* AttachObjectTarget(const TemplatePtr& obj, SceneObject* target);
    SceneObject* AttachObjectTarget(std::string_view name, SceneObject* target);
    SceneObject* AttachObjectTarget(std::string_view name, std::string_view target);
    /// Unlike the others, this one is left loose at the target's place.
    SceneObject* AttachObjectTarget(const TemplatePtr& obj, std::string_view target);
    std::vector<SceneObject*> AttachObjectTargets(const TemplatePtr& obj, std::string_view target);
    std::vector<SceneObject*> AttachObjectTargets(std::string_view name, std::string_view target);
    std::vector<SceneObject*> AttachObjectRandomEffectTargets(const TemplatePtr& obj, int count);
    std::vector<Ref<EffectTarget>> GetRandomEffectTargets(int count) const;

    // Loose in the world: where the actor is, at a point, or where the target is.
    SceneObject* AttachObjectPos(const TemplatePtr& obj);
    SceneObject* AttachObjectPos(std::string_view name);
    SceneObject* AttachObjectPos(const TemplatePtr& obj, Vector3 pos, Vector3 dir);
    SceneObject* AttachObjectPos(std::string_view name, Vector3 pos, Vector3 dir);
    SceneObject* AttachObjectPos(const TemplatePtr& obj, const SceneObject* target);
    SceneObject* AttachObjectPos(std::string_view name, const SceneObject* target);

    /// Destroys what Attach clips have made.
    void RemoveAllAttachedObjects();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDisable() override;
    void OnDestroyed() override;

    /// Alive, not stunned, and not in the middle of an action.
    bool IsFree() const { return IsAlive() && !IsStun() && !IsPlayingAction(true); }

    Game::ActorState DeriveState() const;
    Routine DisableCollidersProc();
    Routine RemoveProc();
    void DisableColliders();

    void FinishStatus();
    void UpdateStamina();
    /// Spends it, or tells the player that there is too little.
    bool TryUseStamina(float cost);

    /// The types that act only on their first report.
    void OnActorActionFirst(const ActorActionData& data);
    void OnActorActionAttach(const ActorActionData& data);

    void PressAttack(SlotID slot);
    /// Replaces the current action without running its stop callback.
    void ChainAttack(const TimelinePtr& action, Callback stop);

    bool TryParry(Actor* attacker, const ActorStatus& atstatus);
    bool TryBlock(const ActorStatus& atstatus, bool pierced, Vector3 knock, float damage);
    Routine DragMoveProc();

    void UpdateChase();
    void UpdateWays();
    void UpdateWalk();
    void UpdateMoveAnim();

    /// The living enemies within `SeekDistMax`.
    std::vector<Actor*> FindEnemies() const;
    bool CanSee(const Actor& other) const;

    Routine StopAnimProc(float time);
    /// Raises or lowers the guard to match the last order, which a freeze may have dropped.
    void FollowHeldGuard();

    float actionSpeed_ = 1;
    bool isGuard_ = false;
    bool guardHeld_ = false; ///< Whether the last order was `GuardOn`, frozen or not.
    bool noHitMotion_ = false;
    RoutineHandle dragRoutine_;
    RoutineHandle stopAnimRoutine_;
};

} // namespace Valdrenne::Game
