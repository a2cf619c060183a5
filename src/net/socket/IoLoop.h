#pragma once

#include <atomic>
#include <chrono>
#include <memory>

namespace Valdrenne::Net {

/// Completes the operations of the sockets made on it on the one thread that runs it, in place of the I/O thread. A
/// thread that owns those sockets and would otherwise sleep until the I/O thread wakes it is then woken by the kernel
/// itself, which saves a thread wake-up for each packet. Completions do what they would do on the I/O thread: read,
/// decode and queue.
///
/// The sockets keep the loop alive. Once its owner has `Abandon`ed it, whoever closes one of them completes what is
/// left, so that nothing waits for a thread that will not come.
class IoLoop {
public:
    IoLoop();
    ~IoLoop();
    IoLoop(const IoLoop&) = delete;
    IoLoop& operator=(const IoLoop&) = delete;

    /// Runs the completions that are ready now. Never blocks.
    void Poll();
    /// Sleeps in the kernel until a completion is ready, `Interrupt` is called or `timeout` has passed, and runs one
    /// ready completion, if there is one.
    void RunOne(std::chrono::nanoseconds timeout);
    /// Ends a `RunOne` on another thread at once. Any thread may call this.
    void Interrupt();

    /// Says that the owner runs the loop no more, and runs what is ready.
    void Abandon();
    bool IsAbandoned() const { return isAbandoned_; }

    /// The asio context, for the file that makes sockets.
    struct Context;
    Context& Native() { return *context_; }

private:
    std::unique_ptr<Context> context_;
    std::atomic<bool> isAbandoned_ = false;
};

} // namespace Valdrenne::Net
