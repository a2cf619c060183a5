/*
 * Plays an actor's timeline either once or for a set time and tells callbacks about start,
 * progress and stop. Play sets Playing before the timeline starts, so OnStart already finds it
 * true, and Update does nothing until then.
 */
#include "game/actor/action/ActorAction.h"

#include "engine/scene/GameTime.h"
#include "game/actor/Actor.h"

namespace Valdrenne::Game {

void ActorAction::StartTimeline(TimelineWrapMode wrapMode) {
    Actor->PlayPlayable(Action, wrapMode);
    if (OnStart) {
        OnStart();
    }
}

void ActorAction::StopTimeline() {
    Actor->StopPlayable();
    if (OnStop) {
        OnStop();
    }
}

void ActorActionOne::Play() {
    if (Actor) {
        Playing = true;
        StartTimeline(WrapMode);
    }
}

void ActorActionOne::Stop() {
    if (Actor) {
        Playing = false;
        StopTimeline();
    }
}

void ActorActionOne::Update() {
    if (!Playing) {
        return;
    }
    MoveTime += GameTime::Delta();
    if (OnUpdate) {
        OnUpdate(MoveTime);
    }
}

bool ActorActionOne::IsPlaying() const {
    // Playing stays true when the timeline ends by itself, so the actor is asked too.
    return Playing && Actor && Actor->IsPlayingPlayable();
}

void ActorActionWait::Play() {
    if (Actor) {
        Playing = true;
        StartTimeline(WrapMode);
    }
}

void ActorActionWait::Stop() {
    if (Actor) {
        Playing = false;
        MoveTime = WaitTime;
        StopTimeline();
    }
}

void ActorActionWait::Update() {
    if (!Playing) {
        return;
    }
    MoveTime += GameTime::Delta();
    if (WaitTime > 0 && MoveTime > WaitTime) {
        // With a WaitTime of 2, a MoveTime of 2.1 gets here. Stopping first means OnStop is called
        // before OnEnd.
        Stop();
        if (OnEnd) {
            OnEnd();
        }
    } else if (OnUpdate) {
        OnUpdate(MoveTime, WaitTime);
    }
}

} // namespace Valdrenne::Game
