#pragma once

#include "net/tcp/SessionTCP.h"

#include <string_view>

namespace Valdrenne::Net {

/// The client's end of a session with a `ServerTCP`. It survives lost connections by reconnecting, and each request
/// is handled once however often it has to be sent. A closed session is not reused: make a new one.
class SessionClientTCP final : public SessionTCP {
public:
    explicit SessionClientTCP(const SessionOption& option = SessionOption::DefaultClientTCP());

    using SessionTCP::SendPacket;

    Event<> OnReconnect;
    Event<> OnDisconnect; ///< Raised once, before the pending requests fail.
    NotifyEvent OnNotify;

    void Init(const SessionOption& option) override;
    /// Call once a frame, also after `Close`: all callbacks and events run in here.
    void Update() override;
    void Close() override;

    /// Calls back true once the server has given a session id. Does nothing without a callback.
    void Connect(const EndPoint& endPoint, ConnectCallback callback);
    /// Blocks while the host is looked up.
    void Connect(std::string_view addr, int port, ConnectCallback callback);

    /// Resent until answered. Does nothing without data or without a callback.
    void Request(int value, Payload data, ResponseCallback callback);
    /// Resent until acknowledged, so it may arrive more than once.
    void Notify(int value, Payload data);

    /// One attempt to resume the session on a new connection. The timers call this by themselves.
    void Reconnect();
    /// Forgives the silence so far, for an application that returns from the background.
    void ResetCheckTime();

    /// 0 until the handshake has succeeded.
    int SessionID() const { return sessionId_; }

    /// Blocks until `Update` has work, whether callbacks are queued or a timer is due, or at most `timeout`, and
    /// tells whether work is queued. For a thread that has nothing to do but wait for this session; a frame loop
    /// just calls `Update` once a frame. Writes the acknowledgements that wait before it sleeps.
    bool Wait(std::chrono::nanoseconds timeout);

    /// True while further updates will make progress with no time passing: a connect is under way, a request or
    /// notify on a live socket awaits its answer, or callbacks are queued. A virtual clock should stand still then.
    bool IsBusy() const;

private:
    void OnNotifyProc(int value, const Payload& data) override;
    void SendPacket(Packet& packet) override;
    void OnWorkDue(std::int64_t time) override;

    void SendConnect(const ConnectCallback& callback);
    void OnReconnectAnswer(int attempt, int value);
    void CheckConnect();

    std::optional<EndPoint> endPoint_;
    int sessionId_ = 0;
    int lastReconnect_ = 0;
    bool awaitsReconnect_ = false;

    std::int64_t checkTimeNext_ = 0;
    std::int64_t nextWorkTime_ = 0; ///< The earliest time that the last `Update` and what followed announced.
    SessionOption option_;
};

} // namespace Valdrenne::Net
