#pragma once

#include "base/Timers.h"
#include "engine/scene/GameTime.h"

#include <algorithm>

namespace Valdrenne {

/// A one-shot delay in game time, so it stands still while the game is paused. A new one is over.
struct DelayTimeGame {
    float Time = 0.0f;      ///< The seconds given to the last `Delay`.
    float CheckTime = 0.0f; ///< The expiry, by `GameTime::Now`.

    /// Starts over; 0 ends a running delay.
    void Delay(float seconds) {
        Time = seconds;
        CheckTime = Engine::GameTime::Now() + seconds;
    }

    bool Delaying() const { return CheckTime > Engine::GameTime::Now(); }
    float GetTime() const { return Time; }
    float GetRemainTime() const { return std::max(0.0f, CheckTime - Engine::GameTime::Now()); }

    /// The share of the delay that is still to run, from 1 down to 0.
    float GetRemainTimeValue() const { return Time > 0.0f ? GetRemainTime() / Time : 0.0f; }
};

using UpdateTimeGame = PeriodicTimer<DelayTimeGame>;
using WaitTimeGame = WaitTimer<DelayTimeGame>;

} // namespace Valdrenne
