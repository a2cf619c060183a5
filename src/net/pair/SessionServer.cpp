#include "net/pair/SessionServer.h"

namespace Valdrenne::Net {

template <class Handler, class... Args>
void SessionServer::Listen(Event<Args...>& source, Handler handler) {
    source.Clear();
    source.Subscribe([alive = Lifetime::Watch(lifetime_), handler](Args... args) {
        if (alive) {
            handler(args...);
        }
    });
}

template <class SessionType>
void SessionServer::ForwardEvents(SessionType& session) {
    Listen(session.OnDisconnect, [this] { OnDisconnect.Raise(); });
    Listen(session.OnNotify, [this](int value, const Payload& data) { OnNotify.Raise(value, data); });
    Listen(session.OnRequest, [this](int value, const Payload& data, const Answer& answer) {
        if (OnRequest.IsEmpty()) {
            answer(nullptr);
        } else {
            OnRequest.Raise(value, data, answer);
        }
    });
}

void SessionServer::Set(std::shared_ptr<SessionServerTCP> session) {
    if (!session) {
        return;
    }
    sessionTCP_ = std::move(session);
    ForwardEvents(*sessionTCP_);
    Listen(sessionTCP_->OnReconnect, [this](const std::shared_ptr<SessionServerTCP>& heir) {
        if (sessionTCP_) {
            sessionTCP_ = heir;
            OnReconnect.Raise(heir);
        } else {
            heir->Close(); // The pair was closed while the takeover was being announced.
        }
    });
}

void SessionServer::Set(std::shared_ptr<SessionServerUDP> session) {
    if (session) {
        sessionUDP_ = std::move(session);
        ForwardEvents(*sessionUDP_);
    }
}

void SessionServer::Attach(SessionServer* other) {
    if (other) {
        Set(std::exchange(other->sessionUDP_, nullptr));
    }
}

void SessionServer::NotifyTCP(int value, Payload data) {
    if (sessionTCP_) {
        sessionTCP_->Notify(value, std::move(data));
    }
}

void SessionServer::NotifyUDP(int value, Payload data, bool reliable) {
    if (sessionUDP_) {
        sessionUDP_->Notify(value, std::move(data), reliable);
    }
}

void SessionServer::Update() {
    if (sessionTCP_) {
        sessionTCP_->Update();
    }
    if (sessionUDP_) {
        sessionUDP_->Update();
    }
}

void SessionServer::Close() {
    if (const auto session = std::exchange(sessionTCP_, nullptr)) {
        session->Close();
    }
    if (const auto session = std::exchange(sessionUDP_, nullptr)) {
        session->Close();
    }
}

bool SessionServer::IsOpen() const {
    // A half that was taken over is about to be replaced by its heir.
    const bool tcpIsOpen = sessionTCP_ && (!sessionTCP_->IsClosed() || sessionTCP_->WasTakenOver());
    return tcpIsOpen || (sessionUDP_ && !sessionUDP_->IsClosed());
}

} // namespace Valdrenne::Net
