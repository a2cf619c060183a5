#include "net/tcp/ServerTCP.h"

#include <algorithm>

namespace Valdrenne::Net {

bool ServerTCP::Start(int port, const IPAddress& address) {
    socketTCP_.reset();
    // The dispatcher stops with the server, so no queued action meets a dangling `this`.
    const auto onAccept = [this, dispatcher = GetDispatcher()](auto socket) {
        dispatcher->Invoke([this, socket = std::move(socket)] {
            if (socketTCP_) {
                Accept(socket);
            }
        });
    };
    // The sockets complete on this server's own loop, on the thread that runs the server.
    socketTCP_ = TcpListener::Listen({address, port}, onAccept, GetDispatcher()->Io());
    return socketTCP_ != nullptr;
}

void ServerTCP::Close() {
    socketTCP_.reset();
    CloseSessions();
}

std::shared_ptr<SessionServerTCP> ServerTCP::GetSession(int sessionid) const {
    const auto found = std::ranges::find(Sessions(), sessionid, &SessionServerTCP::SessionID);
    return found != Sessions().end() ? *found : nullptr;
}

void ServerTCP::Accept(const std::shared_ptr<TcpSocket>& socket) {
    Add(std::make_shared<SessionServerTCP>(socket, *this, GetDispatcher(), Option()));
}

} // namespace Valdrenne::Net
