#pragma once

#include "net/session/SessionHost.h"
#include "net/udp/SessionServerUDP.h"

namespace Valdrenne::Net {

/// Receives the datagrams of one port and runs a `SessionServerUDP` for each sender, on the thread that calls `Update`.
class ServerUDP final : public SessionHost<SessionServerUDP> {
public:
    explicit ServerUDP(const SessionOption& option = SessionOption::DefaultServerUDP()) : SessionHost(option) {}
    ~ServerUDP() { Close(); }

    /// Starts receiving; port 0 takes a free one. False, with a line in the log, if the port cannot be had.
    bool Start(int port, const IPAddress& address = IPAddress::Any());
    /// Closes the socket and every session. Their `OnDisconnect` is raised by the next `Update`.
    void Close();

    /// The port received at; 0 when closed.
    int Port() const { return socketUDP_ ? socketUDP_->Port() : 0; }

private:
    void Deliver(const Packet& packet, const EndPoint& sender);

    std::shared_ptr<UdpSocket> socketUDP_;
};

} // namespace Valdrenne::Net
