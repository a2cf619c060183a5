#include "net/session/Dispatcher.h"

#include "base/Clock.h"
#include "base/Logger.h"

#include <algorithm>
#include <utility>

namespace Valdrenne::Net {

void Dispatcher::Invoke(Action action) {
    {
        const std::lock_guard lock(mutex_);
        if (isStopped_) {
            return;
        }
        calls_.push_back(std::move(action));
    }
    // Only now: an owner that reacts at once would otherwise run into the lock and be put to sleep.
    isEmpty_ = false;
    queued_.notify_all(); // Next to nothing while nobody waits.
}

bool Dispatcher::Wait(std::chrono::nanoseconds timeout) {
    std::unique_lock lock(mutex_);
    return queued_.wait_for(lock, timeout, [this] { return !calls_.empty(); });
}

bool Dispatcher::Wait(std::int64_t due, std::chrono::nanoseconds timeout) {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, Clock::TicksPerSecond>>;
    const std::int64_t now = Clock::Monotonic();
    const std::int64_t untilDue = now < due ? due - now : 0;
    return Wait(Ticks(std::min(untilDue, std::chrono::duration_cast<Ticks>(timeout).count())));
}

void Dispatcher::Update() {
    if (isEmpty_) {
        return;
    }
    const std::vector<Action> invokes = TakeCalls();
    for (const Action& action : invokes) {
        if (isStopped_) {
            return;
        }
        try {
            action();
        } catch (const std::exception& failure) {
            Util::Logger::Error(failure.what());
        } catch (...) {
            Util::Logger::Error("A queued action threw something of an unknown type");
        }
    }
}

void Dispatcher::Stop() {
    isStopped_ = true;
    TakeCalls();
}

std::vector<Dispatcher::Action> Dispatcher::TakeCalls() {
    const std::lock_guard lock(mutex_);
    isEmpty_ = true;
    return std::exchange(calls_, {});
}

} // namespace Valdrenne::Net
