#pragma once

#include "net/frame/Packet.h"
#include "net/socket/EndPoint.h"

#include <functional>
#include <memory>

namespace Valdrenne::Net {

/// An IPv4 datagram socket that carries one frame per datagram. Usable from any thread; handlers run on the I/O
/// thread. Dropping the last reference closes it.
class UdpSocket {
public:
    /// Gets no packet for a datagram that is damaged, incomplete or too large, nor for a failed receive.
    using PacketHandler = std::function<void(std::optional<Packet>, const EndPoint& sender)>;

    /// A socket that hears everyone at a local port. Null, with a line in the log, on failure.
    static std::shared_ptr<UdpSocket> Bind(const EndPoint& local);
    /// A socket that hears only `peer`. Nothing is exchanged. Null, with a line in the log, on failure.
    static std::shared_ptr<UdpSocket> Connect(const EndPoint& peer);

    virtual ~UdpSocket() = default;

    virtual int Port() const = 0;

    /// Receives datagrams of up to `bufferSize` bytes until the socket closes. Call once.
    virtual void Receive(std::size_t bufferSize, PacketHandler onPacket) = 0;

    /// Never blocks. A failure is logged.
    virtual void Send(Bytes frame, const EndPoint& receiver) = 0;

    virtual void Close() = 0;
};

} // namespace Valdrenne::Net
