#pragma once

#include <cstdint>
#include <functional>

namespace Valdrenne {

/// A one-shot delay on the wall clock, so it runs on while the game is paused. A new one is over.
struct DelayTime {
    float Time = 0.0f;          ///< The seconds given to the last `Delay`.
    std::int64_t CheckTime = 0; ///< The expiry, in ticks of `Clock::Local`.

    /// Starts over; 0 ends a running delay.
    void Delay(float seconds);
    bool Delaying() const;

    float GetTime() const { return Time; }
    float GetRemainTime() const;

    /// The share of the delay that is still to run, from 1 down to 0.
    float GetTimeSlide() const { return Time > 0.0f ? GetRemainTime() / Time : 0.0f; }
};

/// Something built around a one-shot delay, whose readings it passes on.
template <class Delay>
struct TimerOwner {
    Delay DelayTime;

    float GetTime() const { return DelayTime.GetTime(); }
    float GetRemainTime() const { return DelayTime.GetRemainTime(); }

    // The two clocks have different names for the share still to run; each timer offers its own.
    float GetTimeSlide() const { return DelayTime.GetTimeSlide(); }
    float GetRemainTimeValue() const { return DelayTime.GetRemainTimeValue(); }
};

template <class Delay>
struct PeriodicTimer : TimerOwner<Delay> {
    /// Poll every frame. Fires on the first call, and then whenever `period` seconds have passed since it last did.
    void Update(float period, const std::function<void()>& callback = {}) {
        if (this->DelayTime.Delaying()) {
            return;
        }
        this->DelayTime.Delay(period);
        if (callback) {
            callback();
        }
    }
};

template <class Delay>
struct WaitTimer : TimerOwner<Delay> {
    std::function<void()> Callback;

    void Wait(float seconds, std::function<void()> callback) {
        this->DelayTime.Delay(seconds);
        Callback = std::move(callback);
    }

    /// Once the wait is over, every call runs the callback, until the next `Wait`.
    void Update() {
        if (!this->DelayTime.Delaying() && Callback) {
            // A copy, since the callback may well call `Wait` and so replace itself.
            const std::function<void()> callback = Callback;
            callback();
        }
    }
};

using UpdateTime = PeriodicTimer<DelayTime>;
using WaitTime = WaitTimer<DelayTime>;

} // namespace Valdrenne
