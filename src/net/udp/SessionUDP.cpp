/*
 * Holds the socket and end point of a datagram session and watches how long the peer has been
 * silent. `Init` sets the time of the first check; `CheckConnect` then pings, closes or does
 * nothing, and sets the next. `OnWorkDue` passes that time on to whoever schedules updates.
 */
#include "net/udp/SessionUDP.h"

#include "base/Clock.h"

namespace Valdrenne::Net {

void SessionUDP::Init(const SessionOption& option) {
    Session::Init(option);
    option_ = option;
    checkTimeNext_ = SecondsFromNow(option.CheckTimeConnection);
    OnWorkDue(checkTimeNext_);
}

void SessionUDP::Close() {
    CloseSocket();
    Session::Close();
}

bool SessionUDP::Connect(const EndPoint& endPoint) {
    SetSocket(UdpSocket::Connect(endPoint), endPoint);
    return socket_ != nullptr;
}

void SessionUDP::SetSocket(std::shared_ptr<UdpSocket> socket, const EndPoint& endPoint) {
    socket_ = std::move(socket);
    endPoint_ = endPoint;
}

void SessionUDP::CloseSocket() {
    socket_.reset();
    endPoint_.reset();
}

void SessionUDP::RepeatRecvPacket() {
    const auto bufferSize = static_cast<std::size_t>(std::max(option_.RecvBufferSize, 0));
    socket_->Receive(bufferSize, [inbox = MakeInbox()](std::optional<Packet> packet, const EndPoint&) {
        if (packet) {
            inbox(std::move(*packet));
        }
    });
}

void SessionUDP::Notify(int value, Payload data, bool reliable) {
    if (data) {
        SendPacketNotify(PacketCode::Notify, reliable, value, std::move(data));
    }
}

void SessionUDP::SendPacket(Packet& packet) {
    // `SetSocket` and `CloseSocket` change both members together, so a socket implies an end
    // point. After closing, packets are dropped here.
    if (socket_) {
        socket_->Send(Packet::SerializePacket(packet), *endPoint_);
    }
}

void SessionUDP::CheckConnect() {
    if (IsClosed()) {
        return;
    }
    if (checkTimeNext_ <= Clock::Monotonic()) {
        const float silence = GetRecvTime();
        // With a heartbeat time of 5 and a disconnect time of 15, a silence of 8 pings and one of
        // 16 closes. As this is tested only at a check, closing can come somewhat after the limit.
        if (silence > option_.TimeDisconnect) {
            Close();
            return;
        }
        const bool isQuiet = silence > option_.TimeHeartBeat;
        if (isQuiet) {
            HeartBeat();
        }
        checkTimeNext_ = SecondsFromNow(isQuiet ? option_.CheckTimeHeartBeat : option_.CheckTimeConnection);
    }
    OnWorkDue(checkTimeNext_);
}

} // namespace Valdrenne::Net
