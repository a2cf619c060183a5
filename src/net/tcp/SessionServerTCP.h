#pragma once

#include "net/session/SessionHost.h"
#include "net/tcp/SessionTCP.h"

namespace Valdrenne::Net {

class ServerTCP;

/// The server's end of one client's connection. It outlives a dropped connection until its silence limit, so that
/// the client can come back. The new connection is then a new session, which takes over this one's id, handlers
/// and unfinished work.
class SessionServerTCP final : public SessionTCP, public std::enable_shared_from_this<SessionServerTCP> {
public:
    SessionServerTCP(std::shared_ptr<TcpSocket> socket, ServerTCP& server, std::shared_ptr<Dispatcher> dispatcher,
                     const SessionOption& option);

    Event<> OnDisconnect; ///< Raised once, and not when the session is taken over.
    /// Gets the session that carries on; the one that was subscribed to has closed.
    Event<const std::shared_ptr<SessionServerTCP>&> OnReconnect;
    RequestEvent OnRequest; ///< Without a handler, requests are answered with no data.
    NotifyEvent OnNotify;

    void Update() override;
    void Close() override;

    /// Resent until acknowledged. Does nothing without data.
    void Notify(int value, Payload data);

    /// 0 until the handshake. Whoever knows the id can take the session over: keep it out of logs.
    int SessionID() const { return sessionId_; }
    bool WasTakenOver() const { return wasTakenOver_; }

private:
    friend SessionHost<SessionServerTCP>;

    void OnRequestProc(PacketCode code, int value, const Payload& data, const Reply& reply) override;
    void OnNotifyProc(int value, const Payload& data) override;
    void OnWorkDue(std::int64_t time) override;
    void OnHold() override;

    /// Queues work for this session, or for the one that has taken it over by then.
    void PostToCurrent(std::function<void(SessionServerTCP&)> work);
    void HandleRequest(PacketCode code, int value, const Payload& data, const Reply& reply);
    void HandleConnect(const Reply& reply);
    void HandleReconnect(int id, const Reply& reply);
    void TakeOver(SessionServerTCP& old);

    ServerTCP* server_; ///< Null once the session has closed, or its server is gone.
    int sessionId_ = 0;
    bool triedReconnect_ = false;
    bool wasTakenOver_ = false;

    std::int64_t checkTimeNext_ = 0;
    float checkTimeConnection_;
    float timeDisconnect_;
};

} // namespace Valdrenne::Net
