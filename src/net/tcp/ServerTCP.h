#pragma once

#include "net/session/SessionHost.h"
#include "net/tcp/SessionServerTCP.h"

namespace Valdrenne::Net {

/// Accepts `SessionClientTCP`s and runs a `SessionServerTCP` for each, on the thread that calls `Update`.
class ServerTCP final : public SessionHost<SessionServerTCP> {
public:
    explicit ServerTCP(const SessionOption& option = SessionOption::DefaultServerTCP())
        : SessionHost(option, std::make_shared<IoLoop>()) {}
    ~ServerTCP() { Close(); }

    /// Starts listening; port 0 takes a free one. False, with a line in the log, if the port cannot be had.
    bool Start(int port, const IPAddress& address = IPAddress::Any());
    /// Stops listening and closes every session. Their `OnDisconnect` is raised by the next `Update`.
    void Close();

    /// The port listened at; 0 when not listening.
    int Port() const { return socketTCP_ ? socketTCP_->Port() : 0; }

    std::shared_ptr<SessionServerTCP> GetSession(int sessionid) const;

    /// Begins a session on a connected socket, as happens for each one that comes in at the port.
    void Accept(const std::shared_ptr<TcpSocket>& socket);

private:
    std::shared_ptr<TcpListener> socketTCP_;
};

} // namespace Valdrenne::Net
