/*
 * Keeps a client's session going across successive connections. Connect opens a socket and asks
 * the server for an id; Reconnect shows that id on a new socket, and awaitsReconnect_ holds
 * messages back until the server has answered. Update runs the queued work first and then lets
 * CheckConnect weigh the silence, which leads to a heartbeat, another attempt or the close. The
 * times announced on the way gather in nextWorkTime_, which tells Wait how long it may sleep.
 */
#include "net/tcp/SessionClientTCP.h"

#include "base/Clock.h"
#include "base/Logger.h"
#include "net/frame/InUtil.h"

#include <algorithm>
#include <limits>

namespace Valdrenne::Net {

SessionClientTCP::SessionClientTCP(const SessionOption& option) {
    Init(option);
}

void SessionClientTCP::Init(const SessionOption& option) {
    SessionTCP::Init(option);
    option_ = option;
    checkTimeNext_ = SecondsFromNow(option.CheckTimeConnection);
}

void SessionClientTCP::Update() {
    nextWorkTime_ = std::numeric_limits<std::int64_t>::max();
    if (UpdateAndDispatch()) {
        CheckConnect();
        if (!IsClosed()) {
            OnWorkDue(checkTimeNext_);
        }
        // Marks the end of this update for the waiting acknowledgements. One that starts to wait
        // during update 5 has its count at -1; the ends of updates 5, 6 and 7 make it 0, 1 and 2,
        // and at 2 it is written.
        AgeHeld();
    }
}

bool SessionClientTCP::Wait(std::chrono::nanoseconds timeout) {
    if (!GetDispatcher()->HasQueued()) {
        FlushHeld(); // Nothing will take it along while this thread sleeps.
    }
    return GetDispatcher()->Wait(nextWorkTime_, timeout);
}

void SessionClientTCP::OnWorkDue(std::int64_t time) {
    nextWorkTime_ = std::min(nextWorkTime_, time);
}

void SessionClientTCP::Close() {
    if (IsClosed()) {
        return;
    }
    Util::Logger::Log("Close");
    // Queued ahead of the base class's close, so that OnDisconnect comes before the pending
    // requests fail.
    Post([this] { OnDisconnect.Raise(); });
    SessionTCP::Close();
}

void SessionClientTCP::Connect(std::string_view addr, int port, ConnectCallback callback) {
    if (!callback) {
        return;
    }
    if (const std::optional<IPAddress> address = InUtil::GetHostIP(addr)) {
        Connect({*address, port}, std::move(callback));
    } else {
        // A failed lookup is reported through the queue too, so the callback does not run inside
        // Connect.
        Post(std::bind_front(std::move(callback), false));
    }
}

void SessionClientTCP::Connect(const EndPoint& endPoint, ConnectCallback callback) {
    if (!callback) {
        return;
    }
    if (IsClosed()) {
        Post(std::bind_front(std::move(callback), false));
        return;
    }
    endPoint_ = endPoint;
    // A new handshake ends the hold of an earlier Reconnect, whose answer may no longer come to
    // lift it.
    awaitsReconnect_ = false;
    ConnectSocket(endPoint, [this, callback = std::move(callback)](bool connected) {
        if (connected) {
            SendConnect(callback);
        } else {
            Post(std::bind_front(callback, false));
        }
    });
}

void SessionClientTCP::SendConnect(const ConnectCallback& callback) {
    SendPacketRequest(PacketCode::Connect, false, 0, nullptr, [this, callback](int id, const Payload&) {
        // The server draws ids from 1 upwards, so zero or less means that the handshake failed.
        if (id > 0) {
            sessionId_ = id;
        }
        Post(std::bind_front(callback, id > 0));
    });
}

void SessionClientTCP::Reconnect() {
    if (!endPoint_ || IsClosed()) {
        return;
    }
    // Set before the socket is replaced, so messages sent while connecting are held back as well.
    // Before the handshake sessionId_ is 0, which the server refuses, and that refusal closes the
    // session.
    awaitsReconnect_ = true;
    ConnectSocket(*endPoint_, [this, attempt = ++lastReconnect_](bool connected) {
        if (connected) {
            SendPacketRequest(PacketCode::Reconnect, false, sessionId_, nullptr,
                              [this, attempt](int value, const Payload&) { OnReconnectAnswer(attempt, value); });
        }
    });
}

// A refusal closes the session whichever attempt it answers, but an acceptance counts only for the
// newest. If attempt 1 is accepted after attempt 2 has begun, messages stay held until attempt 2
// has its own answer.
void SessionClientTCP::OnReconnectAnswer(int attempt, int value) {
    if (value == ReconnectRefused) {
        Close();
    } else if (value == ReconnectAccepted && attempt == lastReconnect_) {
        awaitsReconnect_ = false;
        // Attempts that were cut off will never be answered, and would count against the table's limit for good.
        ForgetRequests(PacketCode::Reconnect);
        Post([this] { OnReconnect.Raise(); });
        ResendPackets(true);
    }
}

void SessionClientTCP::Request(int value, Payload data, ResponseCallback callback) {
    SendUserRequest(true, value, std::move(data), std::move(callback));
}

void SessionClientTCP::Notify(int value, Payload data) {
    SendPacketNotify(PacketCode::Notify, true, value, std::move(data));
}

void SessionClientTCP::OnNotifyProc(int value, const Payload& data) {
    Post([this, value, data] { OnNotify.Raise(value, data); });
}

void SessionClientTCP::SendPacket(Packet& packet) {
    // Until the server has matched the new connection to our session, it cannot tell a resend from a new message.
    // What is held back stays in the table and goes out with the answer.
    const PacketHeader& header = packet.Header;
    const bool isMessage = header.Code == PacketCode::Request || header.Code == PacketCode::Notify;
    // The Connect and Reconnect requests must pass, since the hold ends only with an answer to one
    // of them.
    if (!awaitsReconnect_ || !isMessage || header.Type == PacketType::Acknowledge) {
        SessionTCP::SendPacket(packet);
    }
}

void SessionClientTCP::ResetCheckTime() {
    ResetRecvTime();
    checkTimeNext_ = SecondsFromNow(option_.CheckTimeReconnection);
}

bool SessionClientTCP::IsBusy() const {
    // Pending requests count only on a live socket. Without one they wait for a timer, which a
    // clock that stands still would not reach.
    return IsConnecting() || (IsConnected() && !ReqPackets().empty()) || !GetDispatcher()->IsEmpty();
}

void SessionClientTCP::CheckConnect() {
    if (IsClosed() || checkTimeNext_ > Clock::Monotonic()) {
        return;
    }
    // The gravest limit is tested first. With limits of 10 for the heartbeat, 15 for reconnecting
    // and 60 for closing, a silence of 12 on a live socket sends a heartbeat, 20 reconnects and 61
    // closes. A lost socket reconnects without waiting for its limit. Only a successful attempt
    // resets the silence in FinishConnect, so repeated failures can add up to the close.
    const float silence = GetRecvTime();
    if (silence > option_.TimeDisconnect) {
        Close();
    } else if (silence > option_.TimeReconnect || !IsConnected()) {
        // Must come before Reconnect, which replaces the endpoint and the answered flag that this
        // looks at.
        GiveUpOnAttempt();
        Reconnect();
        checkTimeNext_ = SecondsFromNow(option_.CheckTimeReconnection);
    } else if (silence > option_.TimeHeartBeat) {
        HeartBeat();
        checkTimeNext_ = SecondsFromNow(option_.CheckTimeHeartBeat);
    } else {
        checkTimeNext_ = SecondsFromNow(option_.CheckTimeConnection);
    }
}

} // namespace Valdrenne::Net
