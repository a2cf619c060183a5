#pragma once

#include "net/session/Session.h"
#include "net/socket/TcpSocket.h"

#include <atomic>

namespace Valdrenne::Net {

/// A session over one TCP connection at a time. A socket error closes the socket but not the session, whose kept
/// packets wait for the next connection.
///
/// An acknowledgement only lets the peer forget a kept packet, which it would resend seconds later, so it does not go
/// to the kernel by itself at once: it goes in one write with the next frame, before the owner sleeps in its `Wait`,
/// or at the end of the second update after the one that sent it. A request that a callback, or the code right after
/// it, sends then carries the acknowledgement of the answer before it, which saves a write and a wake-up of the peer.
class SessionTCP : public Session {
public:
    using Session::SendPacket;

    ~SessionTCP() override;

    void Close() override;
    void Init(const SessionOption& option) override;

    /// Drops the connection and leaves the session open.
    void CloseSocket();

    bool IsConnected() const { return socket_ && socket_->IsConnected(); }

    /// Writes the acknowledgements that wait, if any. For an owner about to sleep.
    void FlushHeld();
    /// Counts an update of the owner that has ended, writing the acknowledgements that have waited long enough.
    /// Tells whether some still wait; the owner that gets false hears of the next one through `OnHold`.
    bool AgeHeld();

protected:
    /// The values that answer a `Reconnect` request.
    static constexpr int ReconnectRefused = 0;
    static constexpr int ReconnectAccepted = 1;

    explicit SessionTCP(std::shared_ptr<Dispatcher> sharedDispatcher = nullptr)
        : Session(std::move(sharedDispatcher)) {}

    void SendPacket(Packet& packet) override;

    /// Called when an acknowledgement starts to wait and the owner is not aging others already.
    virtual void OnHold() {}

    /// Adopts a connected socket.
    void SetSocket(std::shared_ptr<TcpSocket> socket, bool nodelay);
    /// Replaces the connection. The callback runs on the owner's thread: with false if the attempt fails or a later
    /// one replaces it, and not at all if the socket is closed meanwhile.
    void ConnectSocket(const EndPoint& endPoint, ConnectCallback callback);
    /// For the timer that is about to replace the last attempt, having given it its whole time: logs it if the
    /// network has not answered it. An attempt that the owner replaces sooner was cut short, which is no error.
    void GiveUpOnAttempt();
    /// Starts reading packets from the connected socket.
    void RepeatRecvPacket();

    bool IsConnecting() const { return socket_ && !connectCallbacks_.empty(); }

private:
    void FinishConnect(int attempt, bool connected);

    std::shared_ptr<TcpSocket> socket_;
    Bytes held_;          ///< The frames of the acknowledgements that wait, one after the other.
    int heldUpdates_ = 0; ///< Updates ended since the first of them.
    bool isAged_ = false; ///< Between an `OnHold` and the `AgeHeld` that returns false.
    std::size_t recvBufferSize_ = 0;
    bool stopSendRecv_ = false;
    int lastAttempt_ = 0;
    EndPoint connectingTo_; ///< Of the last attempt.
    /// Set on the I/O thread once the last attempt has connected or failed; null before the first.
    std::shared_ptr<std::atomic<bool>> lastAttemptAnswered_;
    /// By attempt. They wait here so that what they capture is never destroyed on the I/O thread.
    std::map<int, ConnectCallback> connectCallbacks_;
};

} // namespace Valdrenne::Net
