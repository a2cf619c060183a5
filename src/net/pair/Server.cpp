#include "net/pair/Server.h"

#include <algorithm>

namespace Valdrenne::Net {

template <class SessionType>
void Server::AddPair(const std::shared_ptr<SessionType>& session) {
    // A duplicated handshake must not take the session away from the pair that the application knows.
    const auto holdsIt = [half = static_cast<const Session*>(session.get())](const auto& pair) {
        return pair->SessionTCP().get() == half || pair->SessionUDP().get() == half;
    };
    if (std::ranges::any_of(sessions_, holdsIt)) {
        return;
    }
    const auto pair = std::make_shared<SessionServer>();
    pair->Set(session);
    sessions_.push_back(pair);
    OnConnect.Raise(pair);
}

void Server::Init(const SessionOption& tcp, const SessionOption& udp) {
    optionTCP_ = tcp;
    optionUDP_ = udp;
}

bool Server::Start(int tcpport, int udpport, const IPAddress& address) {
    Close();
    serverTCP_ = std::make_unique<Net::ServerTCP>(optionTCP_);
    serverTCP_->OnConnect.Subscribe(this, &Server::AddPair<SessionServerTCP>);
    bool started = serverTCP_->Start(tcpport, address);
    if (started && udpport != 0) {
        serverUDP_ = std::make_unique<Net::ServerUDP>(optionUDP_);
        serverUDP_->OnConnect.Subscribe(this, &Server::AddPair<SessionServerUDP>);
        started = serverUDP_->Start(udpport, address);
    }
    if (!started) {
        Close();
    }
    return started;
}

void Server::Update() {
    const Lifetime::Watch alive(lifetime_);
    // The copy keeps the pairs that leave now alive for this last pass, in which they raise `OnDisconnect`.
    const std::vector<std::shared_ptr<SessionServer>> pairs = sessions_;
    std::erase_if(sessions_, [](const auto& pair) { return !pair->IsOpen(); });

    if (serverTCP_) {
        serverTCP_->Update();
    }
    if (alive && serverUDP_) {
        serverUDP_->Update();
    }
    for (const auto& pair : pairs) {
        pair->Update();
    }
}

void Server::Close() {
    serverTCP_.reset();
    serverUDP_.reset();
    sessions_.clear();
}

} // namespace Valdrenne::Net
