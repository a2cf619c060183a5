#include "net/tcp/SessionTCP.h"

#include "base/Format.h"
#include "base/Logger.h"

#include <utility>

namespace Valdrenne::Net {
namespace {

/// The updates after the one that sent it that an acknowledgement may wait: the answer's callback runs in the next,
/// and what the caller sends then or right after it takes the acknowledgement along.
constexpr int HeldUpdates = 2;

} // namespace

SessionTCP::~SessionTCP() {
    FlushHeld();
}

void SessionTCP::Init(const SessionOption& option) {
    recvBufferSize_ = static_cast<std::size_t>(std::max(option.RecvBufferSize, 1));
    Session::Init(option);
}

void SessionTCP::Close() {
    CloseSocket();
    Session::Close();
}

void SessionTCP::CloseSocket() {
    FlushHeld();
    stopSendRecv_ = true;
    if (socket_) {
        socket_->Close();
        socket_.reset();
    }
}

void SessionTCP::SetSocket(std::shared_ptr<TcpSocket> socket, bool nodelay) {
    socket_ = std::move(socket);
    socket_->SetNoDelay(nodelay);
}

void SessionTCP::ConnectSocket(const EndPoint& endPoint, ConnectCallback callback) {
    connectingTo_ = endPoint;
    lastAttemptAnswered_ = std::make_shared<std::atomic<bool>>(false);
    CloseSocket();
    const int attempt = ++lastAttempt_;
    connectCallbacks_[attempt] = std::move(callback);
    const auto onDone = [this, alive = WatchLifetime(), dispatcher = GetDispatcher(), attempt,
                         answered = lastAttemptAnswered_](bool connected) {
        *answered = true;
        dispatcher->Invoke([this, alive, attempt, connected] {
            if (alive) {
                FinishConnect(attempt, connected);
            }
        });
    };
    SetSocket(TcpSocket::Connect(endPoint, onDone), true);
}

void SessionTCP::GiveUpOnAttempt() {
    // An attempt that the network has not answered yet never will once its socket is closed: this is its time-out.
    if (lastAttemptAnswered_ && !*lastAttemptAnswered_) {
        Util::Logger::Error(Format("Cannot connect to {0}:{1}: no answer before the next attempt",
                                   connectingTo_.Address.ToString(), connectingTo_.Port));
    }
}

void SessionTCP::FinishConnect(int attempt, bool connected) {
    const ConnectCallback callback = std::move(connectCallbacks_.extract(attempt).mapped());
    if (!socket_) {
        return;
    }
    const bool succeeded = connected && attempt == lastAttempt_;
    if (succeeded) {
        stopSendRecv_ = false;
        ResetRecvTime();
        RepeatRecvPacket();
    }
    callback(succeeded);
}

void SessionTCP::RepeatRecvPacket() {
    if (IsConnected()) {
        socket_->Receive(recvBufferSize_, MakeInbox());
    }
}

void SessionTCP::SendPacket(Packet& packet) {
    if (!IsConnected() || stopSendRecv_) {
        return;
    }
    Bytes frame = Packet::SerializePacket(packet);
    const bool mayWait = packet.Header.Type == PacketType::Acknowledge;
    if (held_.empty() && !mayWait) {
        socket_->Send(std::move(frame));
        return;
    }
    if (held_.empty()) {
        heldUpdates_ = -1; // The update that is running when it starts to wait does not count.
        if (!std::exchange(isAged_, true)) {
            OnHold();
        }
    }
    held_.insert(held_.end(), frame.begin(), frame.end());
    if (!mayWait) {
        FlushHeld();
    }
}

void SessionTCP::FlushHeld() {
    if (held_.empty()) {
        return;
    }
    if (IsConnected() && !stopSendRecv_) {
        socket_->Send(std::exchange(held_, {}));
    }
    held_.clear();
}

bool SessionTCP::AgeHeld() {
    if (!held_.empty() && ++heldUpdates_ >= HeldUpdates) {
        FlushHeld();
    }
    isAged_ = !held_.empty();
    return isAged_;
}

} // namespace Valdrenne::Net
