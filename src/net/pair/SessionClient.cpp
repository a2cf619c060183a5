#include "net/pair/SessionClient.h"

namespace Valdrenne::Net {

void SessionClient::Init(const SessionOption& tcp, const SessionOption& udp) {
    sessionTCP_ = std::make_unique<SessionClientTCP>(tcp);
    sessionTCP_->OnDisconnect.Subscribe(&OnDisconnect, &Event<>::Raise);
    sessionTCP_->OnReconnect.Subscribe(&OnReconnect, &Event<>::Raise);
    sessionTCP_->OnNotify.Subscribe(&OnNotify, &NotifyEvent::Raise);

    sessionUDP_ = std::make_unique<SessionClientUDP>(udp);
    sessionUDP_->OnDisconnect.Subscribe(&OnDisconnect, &Event<>::Raise);
    sessionUDP_->OnNotify.Subscribe(&OnNotify, &NotifyEvent::Raise);
}

void SessionClient::Connect(std::string_view addr, int porttcp, int portudp, ConnectCallback callback) {
    if (portudp != 0) {
        Connect(addr, porttcp, addr, portudp, std::move(callback));
    }
}

void SessionClient::Connect(std::string_view addrtcp, int porttcp, std::string_view addrudp, int portudp,
                            ConnectCallback callback) {
    if (addrtcp.empty() || porttcp == 0 || !callback || !sessionTCP_ || !sessionUDP_) {
        return;
    }
    auto connectUdp = [this, host = std::string(addrudp), portudp, callback = std::move(callback)](bool connected) {
        if (connected && sessionUDP_) {
            sessionUDP_->Connect(host, portudp, callback);
        } else {
            callback(connected);
        }
    };
    sessionTCP_->Connect(addrtcp, porttcp, std::move(connectUdp));
}

void SessionClient::RequestTCP(int value, Payload data, ResponseCallback callback) {
    if (sessionTCP_) {
        sessionTCP_->Request(value, std::move(data), std::move(callback));
    }
}

void SessionClient::RequestUDP(int value, Payload data, ResponseCallback callback) {
    if (sessionUDP_) {
        sessionUDP_->Request(value, std::move(data), std::move(callback));
    }
}

void SessionClient::NotifyTCP(int value, Payload data) {
    if (sessionTCP_) {
        sessionTCP_->Notify(value, std::move(data));
    }
}

void SessionClient::NotifyUDP(int value, Payload data, bool reliable) {
    if (sessionUDP_) {
        sessionUDP_->Notify(value, std::move(data), reliable);
    }
}

void SessionClient::Update() {
    const Lifetime::Watch alive(lifetime_);
    if (sessionTCP_) {
        sessionTCP_->Update();
    }
    if (alive && sessionUDP_) {
        sessionUDP_->Update();
    }
}

void SessionClient::Close() {
    if (const auto session = std::move(sessionTCP_)) {
        session->Close();
    }
    if (const auto session = std::move(sessionUDP_)) {
        session->Close();
    }
}

} // namespace Valdrenne::Net
