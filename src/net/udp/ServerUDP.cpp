/*
 * Routes the datagrams of one bound socket to a session for each sender. The receive callback only
 * hands packets to the dispatcher; `Deliver` then looks up the session by end point, or makes one
 * that shares the server's socket, and passes the packet to it.
 */
#include "net/udp/ServerUDP.h"

#include <algorithm>

namespace Valdrenne::Net {

bool ServerUDP::Start(int port, const IPAddress& address) {
    Close();
    socketUDP_ = UdpSocket::Bind({address, port});
    if (!socketUDP_) {
        return false;
    }
    // The dispatcher stops with the server, so no queued action meets a dangling `this`.
    const auto onPacket = [this, dispatcher = GetDispatcher()](std::optional<Packet> packet, const EndPoint& sender) {
        if (packet) {
            dispatcher->Invoke([this, packet = std::move(*packet), sender] { Deliver(packet, sender); });
        }
    };
    // A negative size would become a huge number in the cast, so it is raised to 0 first.
    socketUDP_->Receive(static_cast<std::size_t>(std::max(Option().RecvBufferSize, 0)), onPacket);
    return true;
}

void ServerUDP::Close() {
    if (const auto socket = std::exchange(socketUDP_, nullptr)) {
        socket->Close();
    }
    CloseSessions();
}

void ServerUDP::Deliver(const Packet& packet, const EndPoint& sender) {
    // A packet handed over before `Close` may still be queued; without this check it would open a
    // session on a closed server.
    if (!socketUDP_) {
        return;
    }
    const auto isSender = [&sender](const auto& session) { return session->EqualEndPoint(sender); };
    if (const auto found = std::ranges::find_if(Sessions(), isSender); found != Sessions().end()) {
        (*found)->OnRecvPacket(packet);
        return;
    }
    const auto session = std::make_shared<SessionServerUDP>(socketUDP_, sender, *this, GetDispatcher(), Option());
    Add(session);
    session->OnRecvPacket(packet);
}

} // namespace Valdrenne::Net
