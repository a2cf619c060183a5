#pragma once

#include "base/Clock.h"
#include "base/Event.h"
#include "net/session/Dispatcher.h"
#include "net/session/SessionOption.h"

#include <chrono>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

namespace Valdrenne::Net {

/// What the TCP and the UDP server share: a list of sessions, all run from one thread through one dispatcher.
/// Any callback may close or destroy the server. Destroying it closes its sessions and raises nothing.
template <class SessionType>
class SessionHost {
public:
    /// A client has completed its handshake. Subscribe to the session's events here. The server owns the session;
    /// a handler of those events must not hold a `shared_ptr` to it, or it would keep itself alive.
    Event<const std::shared_ptr<SessionType>&> OnConnect;

    /// Applies to the sessions that begin from now on.
    void Init(const SessionOption& option) { option_ = option; }

    /// Runs the sessions' timers, then one pass of the dispatcher. A request takes four passes from its arrival to
    /// its answer's departure. A TCP server first takes what its sockets hold, without blocking, whatever is queued,
    /// unless it has just done so (see `Dispatcher::PollInterval`).
    void Update() {
        const std::shared_ptr<Dispatcher> dispatcher = dispatcher_;
        // Sessions announce when they will have work, so idle ones cost nothing in between.
        if (Clock::Monotonic() >= nextWorkTime_) {
            nextWorkTime_ = Never;
            for (const auto& session : std::vector(sessions_)) {
                session->Update();
            }
        }
        dispatcher->Update();
        if (dispatcher->IsStopped()) {
            return; // A callback has destroyed the server.
        }
        if constexpr (requires(SessionType& session) { session.AgeHeld(); }) {
            std::erase_if(holding_, [](const auto& held) {
                const auto session = held.lock();
                return !session || !session->AgeHeld();
            });
        }
    }

    /// True while an `Update` would find no queued work, so that a server's loop may rest. A TCP server first takes
    /// what its sockets hold, without blocking, so that a packet that waits in the kernel counts as work. For the
    /// thread that runs the server.
    bool IsIdle() {
        dispatcher_->Poll();
        return dispatcher_->IsEmpty();
    }

    /// Blocks until `Update` has work, whether queued or a session's timer, or at most `timeout`, and tells whether
    /// work is queued. For the thread that runs the server, between two updates: it wakes as soon as a packet has
    /// been queued, instead of polling for one. A TCP server's thread reads its sockets itself in here. Writes the
    /// acknowledgements that wait before it sleeps.
    bool Wait(std::chrono::nanoseconds timeout) {
        if constexpr (requires(SessionType& session) { session.FlushHeld(); }) {
            if (!dispatcher_->HasQueued()) {
                // Nothing will take them along while this thread sleeps.
                for (const auto& held : holding_) {
                    if (const auto session = held.lock()) {
                        session->FlushHeld();
                    }
                }
            }
        }
        return dispatcher_->Wait(nextWorkTime_, timeout);
    }

    /// Ends a `Wait` on another thread at once. Any thread may call this.
    void Wake() {
        dispatcher_->Invoke([] {});
    }

    /// Oldest first, including those that have not completed a handshake.
    const std::vector<std::shared_ptr<SessionType>>& Sessions() const { return sessions_; }

    /// Takes a session off the list without closing it. It stays with this server, and its `Close` still raises
    /// `OnDisconnect`. Over TCP it keeps its socket, so its requests are still handled and answered through the
    /// dispatcher. A UDP server finds a datagram's session by its sender in the list, so the peer's next datagram
    /// begins a new session instead. Only its timers stop, as nothing updates it any more but whoever holds it.
    void Remove(SessionType& session) {
        std::erase_if(sessions_, [&session](const auto& listed) { return listed.get() == &session; });
        std::erase_if(removed_, [](const auto& held) { return held.expired(); });
        if (session.server_) {
            removed_.push_back(session.weak_from_this());
        }
    }

protected:
    /// With `io`, the sockets that the server makes there complete on the thread that updates it.
    explicit SessionHost(const SessionOption& option, std::shared_ptr<IoLoop> io = nullptr)
        : option_(option), dispatcher_(std::make_shared<Dispatcher>(std::move(io))) {}

    ~SessionHost() {
        dispatcher_->Stop();
        if (const auto& io = dispatcher_->Io()) {
            io->Abandon();
        }
        // A removed session may outlive the server, and must then no longer reach it.
        for (const auto& held : removed_) {
            if (const auto session = held.lock()) {
                session->server_ = nullptr;
            }
        }
    }

    const SessionOption& Option() const { return option_; }
    const std::shared_ptr<Dispatcher>& GetDispatcher() const { return dispatcher_; }

    void Add(std::shared_ptr<SessionType> session) { sessions_.push_back(std::move(session)); }

    void CloseSessions() {
        for (const auto& session : std::exchange(sessions_, {})) {
            session->Close();
        }
    }

private:
    friend SessionType;

    static constexpr std::int64_t Never = std::numeric_limits<std::int64_t>::max();

    void ScheduleUpdate(std::int64_t time) { nextWorkTime_ = std::min(nextWorkTime_, time); }

    /// Ages the acknowledgements that a session holds back at the end of each update.
    void Hold(SessionType& session) { holding_.push_back(session.weak_from_this()); }

    /// Queues the end of a session that has just closed: it leaves the list, then says so.
    void Retire(std::shared_ptr<SessionType> session) {
        dispatcher_->Invoke([this, session = std::move(session)] {
            Remove(*session);
            session->OnDisconnect.Raise();
        });
    }

    SessionOption option_;
    std::shared_ptr<Dispatcher> dispatcher_;
    std::vector<std::shared_ptr<SessionType>> sessions_;
    std::vector<std::weak_ptr<SessionType>> removed_; ///< Off the list, but open when they left it.
    std::vector<std::weak_ptr<SessionType>> holding_; ///< Those that hold acknowledgements back.
    std::int64_t nextWorkTime_ = Never;
};

} // namespace Valdrenne::Net
