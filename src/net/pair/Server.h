#pragma once

#include "net/pair/SessionServer.h"
#include "net/tcp/ServerTCP.h"
#include "net/udp/ServerUDP.h"

namespace Valdrenne::Net {

/// A TCP and, optionally, a UDP server that hand out each new session in a pair of its own. A client that uses both
/// shows up as two pairs, which the application joins with `SessionServer::Attach`.
class Server {
public:
    Server() = default;
    Server(const SessionOption& tcp, const SessionOption& udp) { Init(tcp, udp); }

    Event<const std::shared_ptr<SessionServer>&> OnConnect;

    /// Applies from the next `Start`.
    void Init(const SessionOption& tcp, const SessionOption& udp);

    /// TCP port 0 takes a free one; UDP port 0 means no UDP. False, with nothing started, if a port cannot be had.
    bool Start(int tcpport, int udpport, const IPAddress& address = IPAddress::Any());
    void Update();
    /// Closes and drops both servers and all pairs. Nothing is called back afterwards.
    void Close();

    /// Null while not started.
    Net::ServerTCP* ServerTCP() const { return serverTCP_.get(); }
    Net::ServerUDP* ServerUDP() const { return serverUDP_.get(); }

    /// Oldest first. A pair leaves once its sessions have closed.
    const std::vector<std::shared_ptr<SessionServer>>& Sessions() const { return sessions_; }

private:
    template <class SessionType>
    void AddPair(const std::shared_ptr<SessionType>& session);

    SessionOption optionTCP_ = SessionOption::DefaultServerTCP();
    SessionOption optionUDP_ = SessionOption::DefaultServerUDP();
    std::unique_ptr<Net::ServerTCP> serverTCP_;
    std::unique_ptr<Net::ServerUDP> serverUDP_;
    std::vector<std::shared_ptr<SessionServer>> sessions_;
    Lifetime lifetime_;
};

} // namespace Valdrenne::Net
