/*
 * Connects to a server over a socket of its own and turns answers and notifies into events and
 * callbacks. Results go through `Post`, even a failure known at once, so the caller's code does
 * not run inside `Connect`. `Update` dispatches what was posted and then checks for a silent peer.
 */
#include "net/udp/SessionClientUDP.h"

#include "net/frame/InUtil.h"

namespace Valdrenne::Net {

SessionClientUDP::SessionClientUDP(const SessionOption& option) {
    Init(option);
}

void SessionClientUDP::Update() {
    if (UpdateAndDispatch()) {
        CheckConnect();
    }
}

void SessionClientUDP::Close() {
    if (!IsClosed()) {
        // Posted ahead of the base `Close`, which fails the pending requests, so that the event
        // keeps its place before their callbacks.
        Post([this] { OnDisconnect.Raise(); });
        SessionUDP::Close();
    }
}

void SessionClientUDP::Connect(std::string_view addr, int port, ConnectCallback callback) {
    if (const std::optional<IPAddress> address = InUtil::GetHostIP(addr)) {
        Connect({*address, port}, std::move(callback));
    } else if (callback) {
        Post(std::bind_front(std::move(callback), false));
    }
}

void SessionClientUDP::Connect(const EndPoint& endPoint, ConnectCallback callback) {
    if (!callback) {
        return;
    }
    auto onAnswer = [this, callback = std::move(callback)](int value, const Payload&) {
        // Any value above 0 means accepted: the server answers 1, and a local failure passes 0
        // below.
        Post(std::bind_front(callback, value > 0));
    };
    if (IsClosed() || !SessionUDP::Connect(endPoint)) {
        onAnswer(0, nullptr);
        return;
    }
    ResetRecvTime();
    RepeatRecvPacket();
    SendPacketRequest(PacketCode::Connect, false, 0, nullptr, std::move(onAnswer));
}

void SessionClientUDP::Request(int value, Payload data, ResponseCallback callback) {
    SendUserRequest(false, value, std::move(data), std::move(callback));
}

void SessionClientUDP::OnNotifyProc(int value, const Payload& data) {
    Post([this, value, data] { OnNotify.Raise(value, data); });
}

} // namespace Valdrenne::Net
