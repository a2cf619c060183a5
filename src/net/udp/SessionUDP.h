#pragma once

#include "net/session/Session.h"
#include "net/socket/UdpSocket.h"

namespace Valdrenne::Net {

/// A session over datagrams, one frame in each. It has no id and cannot reconnect.
class SessionUDP : public Session {
public:
    using Session::SendPacket;

    void Close() override;
    void Init(const SessionOption& option) override;

    /// Does nothing without data. A reliable notify is resent until acknowledged; any may arrive twice or late.
    void Notify(int value, Payload data, bool reliable);

    bool EqualEndPoint(const EndPoint& endPoint) const { return endPoint_ == endPoint; }

protected:
    explicit SessionUDP(std::shared_ptr<Dispatcher> sharedDispatcher = nullptr)
        : Session(std::move(sharedDispatcher)) {}

    void SendPacket(Packet& packet) override;

    /// Opens a socket that talks to `endPoint` alone, and tells whether that worked. Nothing is exchanged.
    bool Connect(const EndPoint& endPoint);
    void SetSocket(std::shared_ptr<UdpSocket> socket, const EndPoint& endPoint);
    /// Lets go of the socket, which closes it unless a server shares it.
    void CloseSocket();
    /// Starts reading packets from a socket that is the session's own.
    void RepeatRecvPacket();

    /// When a check is due, pings a quiet peer or gives up a silent one.
    void CheckConnect();

private:
    std::shared_ptr<UdpSocket> socket_;
    std::optional<EndPoint> endPoint_;
    std::int64_t checkTimeNext_ = 0;
    SessionOption option_;
};

} // namespace Valdrenne::Net
