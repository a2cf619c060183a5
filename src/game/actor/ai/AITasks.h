#pragma once

#include "engine/behaviour/Task.h"
#include "game/Prelude.h"
#include "util/Timers.h"

namespace Valdrenne::Game {

class AITargetIsFront final : public ConditionTask {
public:
    std::string Label() const override { return "Target Is Front"; }
    bool OnCheck() override;
};

/// Waits for a random number of seconds.
class AIDelayTime final : public ActionTask {
public:
    static void Describe(TypeBuilder<AIDelayTime>& type);

    float TimeMin = 0;
    float TimeMax = 1;

    std::string Label() const override;

private:
    void OnExecute() override;
    void OnUpdate() override;

    DelayTimeGame delay_;
};

/// Guards for 2 to 4 seconds. For 2 to 4 seconds after that it only stops the actor, and succeeds at once.
class AIGuard final : public ActionTask {
public:
    float GuradTime = 0; ///< Seconds.
    float EndTime = 0;   ///< The game time from which it can guard again.

    std::string Label() const override { return "Guard"; }

private:
    void OnExecute() override;
    void OnUpdate() override;
    void OnStop() override;
};

} // namespace Valdrenne::Game
