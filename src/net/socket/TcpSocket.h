#pragma once

#include "net/frame/Packet.h"
#include "net/socket/EndPoint.h"

#include <functional>
#include <memory>

namespace Valdrenne::Net {

class IoLoop;

/// One IPv4 stream connection that carries frames. Usable from any thread; handlers run on the I/O thread, or on the
/// thread that runs the listener's `IoLoop`.
/// An error or the peer's goodbye closes it quietly, and so does dropping the last reference.
class TcpSocket {
public:
    /// Starts connecting. `onDone` is called once, with false too if the socket is closed before it connects.
    static std::shared_ptr<TcpSocket> Connect(const EndPoint& endPoint, std::function<void(bool)> onDone);

    virtual ~TcpSocket() = default;

    virtual bool IsConnected() const = 0;
    virtual void SetNoDelay(bool noDelay) = 0;

    /// Starts reading, at most `chunkSize` bytes at a time. A damaged header ends the reading and leaves the
    /// connection open; an oversized frame closes it. Call once.
    virtual void Receive(std::size_t chunkSize, std::function<void(Packet)> onPacket) = 0;

    /// Never blocks. Frames go out whole and in the order of the calls.
    virtual void Send(Bytes frame) = 0;

    virtual void Close() = 0;
};

/// A listening IPv4 port. Destroying it stops the listening.
class TcpListener {
public:
    using AcceptHandler = std::function<void(std::shared_ptr<TcpSocket>)>;

    /// Null, with a line in the log, if the port cannot be had. `onAccept` and the operations of the sockets that it
    /// gets complete on `loop`, or on the I/O thread without one.
    static std::shared_ptr<TcpListener> Listen(const EndPoint& endPoint, AcceptHandler onAccept,
                                               std::shared_ptr<IoLoop> loop = nullptr);

    virtual ~TcpListener() = default;

    virtual int Port() const = 0;
};

} // namespace Valdrenne::Net
