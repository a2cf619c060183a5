/*
 * Runs an actor's actions and carries out what their timelines ask for. PlayAction replaces the
 * current action, and UpdateAction advances it until it no longer plays and then has StopAction
 * report and release it. PlayPlayable starts a timeline with this actor, its audio source and its
 * animator bound to the tracks. OnActorActionPlay turns action data into movement, state flags,
 * attacks or one-time effects. The action speed is stored in the actor and copied to the playable
 * and the animator.
 */
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/timeline/TimelinePlayer.h"
#include "game/actor/Actor.h"
#include "game/actor/action/ActorPlayableOnStop.h"
#include "game/stage/GamePlay.h"

namespace Valdrenne::Game {

void Actor::SetActionSpeed(float speed) {
    // Stored as well as applied, so that PlayPlayable can give the same speed to a timeline that
    // starts later.
    actionSpeed_ = speed;
    UpdateActionSpeed();
}

void Actor::UpdateActionSpeed() {
    if (Playable) {
        Playable->Speed = actionSpeed_;
    }
    if (Anim) {
        Anim->Speed = actionSpeed_;
    }
}

// A null action leaves the running one alone.
void Actor::PlayAction(std::shared_ptr<Game::ActorAction> act, Callback stop) {
    if (!act) {
        return;
    }
    // The old action has to end before the members are overwritten; otherwise its callback would
    // be lost and the new action would be the one stopped.
    StopAction(true);
    ActorAction = act;
    OnStop = std::move(stop);
    // Set before Play, so that the action knows its actor from the start.
    act->Actor = this;
    act->Play();
}

void Actor::StopAction(bool onstop) {
    if (!ActorAction) {
        return;
    }
    // The callback runs while ActorAction still holds the ending action. With `onstop` false the
    // action ends without it.
    if (const Callback callback = OnStop; onstop && callback) {
        callback();
    }
    // The member is cleared before Stop runs, so a nested StopAction finds nothing and returns.
    // The local pointer keeps the action alive meanwhile.
    if (const auto action = std::exchange(ActorAction, nullptr)) {
        action->Stop();
    }
}

std::shared_ptr<ActorActionOne> Actor::PlayActionOne(TimelinePtr action, Callback stop) {
    return PlayActionOne(std::move(action), "", std::move(stop));
}

// The timeline and tag are filled in first because PlayAction starts the action at once. The actor
// and the caller share the returned object.
std::shared_ptr<ActorActionOne> Actor::PlayActionOne(TimelinePtr action, std::string_view tag, Callback stop) {
    auto act = std::make_shared<ActorActionOne>();
    act->Action = std::move(action);
    act->Tag = tag;
    PlayAction(act, std::move(stop));
    return act;
}

std::shared_ptr<ActorActionWait> Actor::PlayActionWait(TimelinePtr action, float time, Callback stop) {
    return PlayActionWait(std::move(action), time, "", std::move(stop));
}

std::shared_ptr<ActorActionWait> Actor::PlayActionWait(TimelinePtr action, float time, std::string_view tag,
                                                       Callback stop) {
    auto act = std::make_shared<ActorActionWait>();
    act->Action = std::move(action);
    act->Tag = tag;
    // Has to be set before PlayAction, which starts the action immediately.
    act->WaitTime = time;
    PlayAction(act, std::move(stop));
    return act;
}

bool Actor::IsPlayingAction(std::string_view tag, bool skip) const {
    // The tag is read only after the other overload has confirmed a playing action, so that
    // overload must be false when ActorAction is null.
    return IsPlayingAction(skip) && ActorAction->Tag == tag;
}

void Actor::UpdateAction() {
    // A copy of the pointer keeps the action alive through its own Update, even if that replaces
    // or stops the current action.
    const auto action = ActorAction;
    if (action && action->IsPlaying()) {
        action->Update();
    } else {
        // Reached on idle updates too, where StopAction returns at once.
        StopAction(true);
    }
}

void Actor::UpdateActionState() {
    // Holds each of the flags that OnActorActionPlay raises. A new flag has to be added here, or
    // its Update is not called.
    for (auto* state : {&StateSkip, &StateHoldMove, &StateHoldRot, &StateNoHit, &StateNoDamage, &StateNoHitMotion,
                        &StateComboCheck, &StateParry, &StateDodge, &StateSlow, &StateWarring}) {
        state->Update();
    }
    for (auto& [name, state] : StateBoolByNames) {
        state.Update();
    }
}

void Actor::PlayPlayable(const TimelinePtr& action, TimelineWrapMode wrapMode) {
    if (action && Playable) {
        // Binding comes before Play so that the tracks have their targets when the timeline
        // starts.
        BindPlayable(*action);
        Playable->Play(action, wrapMode);
        Playable->Speed = actionSpeed_;
    }
}

void Actor::StopPlayable() {
    if (!Playable) {
        return;
    }
    // Listeners hear of the stop while the timeline has not yet been stopped. Empty entries are
    // skipped.
    for (ActorPlayableOnStop* listener : ActorPlayableOnStops) {
        if (listener) {
            listener->OnStop();
        }
    }
    Playable->Stop();
}

bool Actor::IsPlayingPlayable() const {
    return Playable && Playable->IsPlaying();
}

void Actor::BindPlayable(const Timeline& action) {
    if (!Playable) {
        return;
    }
    // Each track names the type of target it drives. The type is the key of the binding, so
    // several tracks of one type share a target, and tracks of other types are left unbound here.
    for (const auto& track : action.Tracks) {
        const std::type_index kind = track->TargetKind();
        if (kind == typeid(Actor)) {
            Playable->Bind(kind, this);
        } else if (kind == typeid(AudioSource)) {
            Playable->Bind(kind, Audio);
        } else if (kind == typeid(Animator)) {
            Playable->Bind(kind, Anim);
        }
    }
}

void Actor::OnActorActionEnd(const ActorActionData& data) {
    // The other kinds of action data leave nothing to undo at this point.
    if (data.ActionType == ActorActionType::Attach) {
        RemoveAllAttachedObjects();
    }
}

// The cases listed by name act on each call, while those under default act only on the first. An
// attack is told which call it is and decides for itself.
void Actor::OnActorActionPlay(const ActorActionData& data, float deltatime, float /*weight*/, bool first) {
    switch (data.ActionType) {
    case ActorActionType::Move:
    // Move is a velocity in the actor's own space, turned into the scene by its rotation. A length
    // of 2 at speed 1.5 over 0.02 seconds gives a step of 0.06.
    case ActorActionType::Jump: return MovePos(Object()->Rotation() * data.Move * actionSpeed_ * deltatime);
    case ActorActionType::SetRotate: return RotateToTarget();
    case ActorActionType::Attack: return OnActorActionAttack(data, first);
    case ActorActionType::EffectTrail: return SetEffectTrail(data.EffectTrailID);
    // This flag and those below are raised anew on each call, and OnActorActionEnd does not lower
    // them.
    case ActorActionType::Skip: return StateSkip.SetValue(true);
    case ActorActionType::HoldMove: return StateHoldMove.SetValue(true);
    case ActorActionType::HoldRot: return StateHoldRot.SetValue(true);
    case ActorActionType::NoHit: return StateNoHit.SetValue(true);
    case ActorActionType::NoHitMotion: return StateNoHitMotion.SetValue(true);
    case ActorActionType::NoDamage: return StateNoDamage.SetValue(true);
    case ActorActionType::ComboCheck: return StateComboCheck.SetValue(true);
    case ActorActionType::Parry: return StateParry.SetValue(true);
    case ActorActionType::Dodge: return StateDodge.SetValue(true);
    case ActorActionType::Slow: return StateSlow.SetValue(true);
    case ActorActionType::Warring: return StateWarring.SetValue(true);
    default:
        if (first) {
            OnActorActionFirst(data);
        }
    }
}

void Actor::OnActorActionFirst(const ActorActionData& data) {
    switch (data.ActionType) {
    case ActorActionType::Sound:
        // Either a list of sounds or a single one is passed on, which selects the overload of
        // PlaySound.
        return data.SoundRandom ? PlaySound(data.Sounds, data.SoundVolume) : PlaySound(data.Sound, data.SoundVolume);
    case ActorActionType::Attach: return OnActorActionAttach(data);
    case ActorActionType::Combo: return OnActorActionCombo(data);
    case ActorActionType::ChangeWeapon: return OnActorActionChangeWeapon(data);
    case ActorActionType::Shake:
        // Without a running GamePlay there is no camera to shake, and the request is dropped.
        if (GamePlay* play = GamePlay::Instance) {
            play->ShakeCamera(data.ShakeTime, data.ShakeStep, data.ShakePos, data.ShakeRot);
        }
        return;
    default: return;
    }
}

void Actor::OnActorActionAttach(const ActorActionData& data) {
    if (!data.AttachObject) {
        return;
    }
    // No target name attaches one object by position, AttachOne attaches it to a single target,
    // and otherwise each matching target gets a copy. Whatever was attached is gathered in
    // AttachedObjectsOnAction.
    if (data.AttachTarget.empty()) {
        AttachedObjectsOnAction.emplace_back(AttachObjectPos(data.AttachObject));
    } else if (data.AttachOne) {
        AttachedObjectsOnAction.emplace_back(AttachObjectTarget(data.AttachObject, data.AttachTarget));
    } else {
        for (SceneObject* copy : AttachObjectTargets(data.AttachObject, data.AttachTarget)) {
            AttachedObjectsOnAction.emplace_back(copy);
        }
    }
}

} // namespace Valdrenne::Game
