#pragma once

#include "net/session/SessionHost.h"
#include "net/udp/SessionUDP.h"

namespace Valdrenne::Net {

class ServerUDP;

/// The server's end for one remote end point. It sends through the server's socket and pings a quiet client itself.
class SessionServerUDP final : public SessionUDP, public std::enable_shared_from_this<SessionServerUDP> {
public:
    SessionServerUDP(std::shared_ptr<UdpSocket> socket, const EndPoint& endPoint, ServerUDP& server,
                     std::shared_ptr<Dispatcher> dispatcher, const SessionOption& option);

    Event<> OnDisconnect;
    RequestEvent OnRequest; ///< Without a handler, requests are answered with no data.
    NotifyEvent OnNotify;

    void Update() override;
    void Close() override;

private:
    friend SessionHost<SessionServerUDP>;

    void OnRequestProc(PacketCode code, int value, const Payload& data, const Reply& reply) override;
    void OnNotifyProc(int value, const Payload& data) override;
    void OnWorkDue(std::int64_t time) override;

    void HandleRequest(PacketCode code, int value, const Payload& data, const Reply& reply);

    ServerUDP* server_; ///< Null once the session has closed, or its server is gone.
};

} // namespace Valdrenne::Net
