/*
 * Answers one client on behalf of the server. Incoming requests and notifies are posted first, and
 * `HandleRequest` later sorts them by code. `server_` links the session to its owner for events,
 * scheduling and retirement, and is cleared on `Close`, after which posted requests are dropped.
 */
#include "net/udp/SessionServerUDP.h"

#include "net/udp/ServerUDP.h"

namespace Valdrenne::Net {
namespace {

constexpr int ConnectAccepted = 1;

} // namespace

SessionServerUDP::SessionServerUDP(std::shared_ptr<UdpSocket> socket, const EndPoint& endPoint, ServerUDP& server,
                                   std::shared_ptr<Dispatcher> dispatcher, const SessionOption& option)
    : SessionUDP(std::move(dispatcher)), server_(&server) {
    // `Init` already calls `OnWorkDue`, which uses `server_`, so that member is set in the
    // initializer list.
    Init(option);
    SetSocket(std::move(socket), endPoint);
}

void SessionServerUDP::Update() {
    SessionUDP::Update();
    CheckConnect();
}

void SessionServerUDP::Close() {
    // Taking the pointer out first means that a repeated `Close` does not retire the session
    // twice.
    if (ServerUDP* server = std::exchange(server_, nullptr)) {
        server->Retire(shared_from_this());
    }
    SessionUDP::Close();
}

void SessionServerUDP::OnWorkDue(std::int64_t time) {
    if (server_) {
        server_->ScheduleUpdate(time);
    }
}

void SessionServerUDP::OnNotifyProc(int value, const Payload& data) {
    Post([this, value, data] { OnNotify.Raise(value, data); });
}

void SessionServerUDP::OnRequestProc(PacketCode code, int value, const Payload& data, const Reply& reply) {
    Post([=, this] { HandleRequest(code, value, data, reply); });
}

void SessionServerUDP::HandleRequest(PacketCode code, int value, const Payload& data, const Reply& reply) {
    if (!server_) {
        return;
    }
    if (code == PacketCode::Connect) {
        server_->OnConnect.Raise(shared_from_this());
        reply(ConnectAccepted, nullptr);
    } else if (code != PacketCode::Request) {
        reply(value, nullptr);
    } else if (OnRequest.IsEmpty()) {
        reply(0, nullptr);
    } else {
        // Queued a second time, so the session may have closed before this runs. The handler
        // supplies only the data; the answer's value is fixed at 0.
        Post([=, this] {
            if (!IsClosed()) {
                OnRequest.Raise(value, data, std::bind_front(reply, 0));
            }
        });
    }
}

} // namespace Valdrenne::Net
