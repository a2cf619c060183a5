#pragma once

#include "net/socket/IoLoop.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <vector>

namespace Valdrenne::Net {

/// The queue through which work from any thread reaches the thread that owns a session or a server.
class Dispatcher {
public:
    using Action = std::function<void()>;

    Dispatcher() = default;
    /// For an owner whose sockets complete on `io`: `Wait` sleeps in it, and `Update` first runs what is ready there
    /// unless the loop has run within `PollInterval`.
    explicit Dispatcher(std::shared_ptr<IoLoop> io) : io_(std::move(io)) {}

    /// Queues an action. Any thread may call this.
    void Invoke(Action action);

    /// The longest that an owner which keeps updating, whether or not it has work queued, goes without reading its
    /// sockets. It bounds what a busy owner adds to a request's wait.
    static constexpr std::chrono::milliseconds PollInterval{1};

    /// Runs what has been queued so far, in order; what those actions queue waits for the next call. An action that
    /// throws is logged and the rest still run. The caller keeps the dispatcher alive meanwhile. With a loop, it
    /// first `Poll`s when the loop has not run within `PollInterval`, so that an owner that always has work queued
    /// still reads its sockets.
    void Update();

    /// With a loop, runs the completions that are ready in it, which read what the kernel holds and queue it. Never
    /// blocks. For the owner's thread; nothing without a loop, whose sockets complete on the I/O thread.
    void Poll();

    /// Blocks until an action is queued or `timeout` has passed, and tells whether one is. For an owner that has
    /// nothing else to do; it wakes as soon as an I/O thread, or a completion of its own loop, queues work, instead of
    /// polling for it.
    bool Wait(std::chrono::nanoseconds timeout);
    /// The same, returning by `due` too: the tick of the monotonic clock at which the owner's timers have work.
    bool Wait(std::int64_t due, std::chrono::nanoseconds timeout);

    /// Discards the queued actions, the rest of a running batch and all later ones. For the owner's destructor.
    void Stop();

    /// A quick look that may lag behind an `Invoke` on another thread by a moment. `HasQueued` is exact.
    bool IsEmpty() const { return isEmpty_; }
    /// Whether an action is queued, read under the lock.
    bool HasQueued();
    bool IsStopped() const { return isStopped_; }

    /// Null for an owner whose sockets complete on the I/O thread.
    const std::shared_ptr<IoLoop>& Io() const { return io_; }

private:
    std::vector<Action> TakeCalls();

    std::mutex mutex_;
    std::condition_variable queued_; ///< Waits on `mutex_`, which it holds only to look at `calls_`.
    std::vector<Action> calls_;
    std::vector<Action> spare_;        ///< Empty, with the room of an earlier batch.
    std::atomic<bool> isEmpty_ = true; ///< Lets an idle update skip the lock.
    std::atomic<bool> isStopped_ = false;
    std::shared_ptr<IoLoop> io_;
    std::atomic<bool> isInIo_ = false; ///< The owner sleeps in `io_`, so that a queued action must end its wait.
    std::chrono::steady_clock::time_point lastIoRun_; ///< When the owner last ran `io_`. Its thread only.
};

} // namespace Valdrenne::Net
