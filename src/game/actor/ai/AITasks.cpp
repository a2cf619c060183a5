/*
 * Provides the checks and tasks of a behaviour tree that depend on the target's position or on
 * time. The waiting tasks pick their durations in `OnExecute` and poll them in `OnUpdate`, which
 * ends the task.
 */
#include "game/actor/ai/AITasks.h"

#include "base/Format.h"
#include "base/Random.h"
#include "engine/scene/GameTime.h"
#include "game/actor/Actor.h"

namespace Valdrenne::Game {
namespace {

float TwoToFourSeconds() {
    // The integer range leaves out its upper bound, so this gives 2, 3 or 4.
    return static_cast<float>(Random::Range(2, 5));
}

} // namespace

bool AITargetIsFront::OnCheck() {
    const auto* actor = AgentAs<Actor>();
    return actor && actor->TargetIsFront();
}

void AIDelayTime::Describe(TypeBuilder<AIDelayTime>& type) {
    type.Field("TimeMin", &AIDelayTime::TimeMin);
    type.Field("TimeMax", &AIDelayTime::TimeMax);
}

std::string AIDelayTime::Label() const {
    return Format("Delay Time {0}-{1}", TimeMin, TimeMax);
}

void AIDelayTime::OnExecute() {
    delay_.Delay(Random::Range(TimeMin, TimeMax));
}

void AIDelayTime::OnUpdate() {
    if (!delay_.Delaying()) {
        EndAction(true);
    }
}

void AIGuard::OnExecute() {
    auto* actor = AgentAs<Actor>();
    if (!actor) {
        EndAction(false);
    } else if (EndTime > GameTime::Now()) {
        actor->StopMove();
        EndAction(true);
    } else {
        actor->GuardOn();
        GuradTime = TwoToFourSeconds();
        // Covers the guard and the pause after it: at time 100 with draws of 3 and 2, the guard
        // ends after 103 and the next can start from 105.
        EndTime = GameTime::Now() + GuradTime + TwoToFourSeconds();
    }
}

void AIGuard::OnUpdate() {
    if (ElapsedTime() > GuradTime) {
        EndAction(true);
    }
}

void AIGuard::OnStop() {
    if (auto* actor = AgentAs<Actor>()) {
        actor->GuardOff();
    }
}

} // namespace Valdrenne::Game
