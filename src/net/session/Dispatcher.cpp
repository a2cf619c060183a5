#include "net/session/Dispatcher.h"

#include "base/Clock.h"
#include "base/Logger.h"

#include <algorithm>
#include <utility>

namespace Valdrenne::Net {
namespace {

/// The dispatcher whose loop this thread is running, whose completions need not interrupt it.
thread_local const Dispatcher* RunningIo = nullptr;

class RunningIoOf {
public:
    explicit RunningIoOf(const Dispatcher& dispatcher) : outer_(std::exchange(RunningIo, &dispatcher)) {}
    ~RunningIoOf() { RunningIo = outer_; }
    RunningIoOf(const RunningIoOf&) = delete;
    RunningIoOf& operator=(const RunningIoOf&) = delete;

private:
    const Dispatcher* outer_;
};

} // namespace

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
    if (!io_) {
        queued_.notify_all(); // Next to nothing while nobody waits.
    } else if (isInIo_ && RunningIo != this) {
        io_->Interrupt(); // Both flags are sequentially consistent, so either this or the owner sees the other's.
    }
}

bool Dispatcher::Wait(std::chrono::nanoseconds timeout) {
    if (!io_) {
        std::unique_lock lock(mutex_);
        return queued_.wait_for(lock, timeout, [this] { return !calls_.empty(); });
    }
    const RunningIoOf running(*this);
    const auto end = std::chrono::steady_clock::now() + timeout;
    isInIo_ = true;
    for (auto now = std::chrono::steady_clock::now(); isEmpty_ && now < end; now = lastIoRun_) {
        io_->RunOne(end - now);
        lastIoRun_ = std::chrono::steady_clock::now();
    }
    isInIo_ = false;
    return !isEmpty_;
}

bool Dispatcher::Wait(std::int64_t due, std::chrono::nanoseconds timeout) {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, Clock::TicksPerSecond>>;
    const std::int64_t now = Clock::Monotonic();
    const std::int64_t untilDue = now < due ? due - now : 0;
    return Wait(Ticks(std::min(untilDue, std::chrono::duration_cast<Ticks>(timeout).count())));
}

void Dispatcher::Poll() {
    if (io_ && !isStopped_) {
        const RunningIoOf running(*this);
        io_->Poll();
        lastIoRun_ = std::chrono::steady_clock::now();
    }
}

void Dispatcher::Update() {
    // Even with work queued: an owner that always has some would otherwise never read what its sockets hold. Just
    // after the loop has run, a look would nearly always find nothing, and cost a request's passes a call into the
    // kernel each.
    if (io_ && std::chrono::steady_clock::now() - lastIoRun_ >= PollInterval) {
        Poll();
    }
    if (isEmpty_) {
        return;
    }
    std::vector<Action> invokes = TakeCalls();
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
    // The batch's room serves the next one, so that a steady stream of work allocates no queue.
    invokes.clear();
    const std::lock_guard lock(mutex_);
    if (spare_.capacity() < invokes.capacity()) {
        spare_ = std::move(invokes);
    }
}

bool Dispatcher::HasQueued() {
    const std::lock_guard lock(mutex_);
    return !calls_.empty();
}

void Dispatcher::Stop() {
    isStopped_ = true;
    TakeCalls();
}

std::vector<Dispatcher::Action> Dispatcher::TakeCalls() {
    const std::lock_guard lock(mutex_);
    isEmpty_ = true;
    return std::exchange(calls_, std::exchange(spare_, {}));
}

} // namespace Valdrenne::Net
