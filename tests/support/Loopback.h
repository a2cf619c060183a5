#pragma once

#include "net/frame/FrameReader.h"
#include "net/socket/EndPoint.h"

#include <arpa/inet.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <deque>
#include <system_error>
#include <thread>
#include <utility>

// Plain sockets, independent of the library's own, for playing the other end by hand.
namespace Valdrenne::Testing {

inline Net::EndPoint LoopbackAt(int port) {
    return {Net::IPAddress::Loopback(), port};
}

/// Calls `step` until `done`, and tells whether that happened within a generous real-time limit.
inline bool PumpUntil(const std::function<void()>& step, const std::function<bool()>& done) {
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    for (int steps = 0; !done(); ++steps) {
        if (std::chrono::steady_clock::now() > limit) {
            return false;
        }
        step();
        if (steps % 8 == 7) {
            std::this_thread::sleep_for(std::chrono::microseconds(50));
        }
    }
    return true;
}

inline Net::Packet PacketOf(int pid, Net::PacketType type, Net::PacketCode code, int value = 0,
                            std::string_view text = {}) {
    return {.Header = {.PID = pid, .Type = type, .Code = code, .Value = value},
            .Data = text.empty() ? nullptr : Net::MakePayload(text)};
}

inline Net::Bytes FrameOf(Net::Packet packet) {
    return Net::Packet::SerializePacket(packet);
}

/// A loopback socket whose reads and accepts never wait.
class RawSocket {
public:
    RawSocket() = default;
    RawSocket(RawSocket&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}
    ~RawSocket() {
        if (descriptor_ >= 0) {
            close(descriptor_);
        }
    }

    RawSocket& operator=(RawSocket other) noexcept {
        std::swap(descriptor_, other.descriptor_);
        return *this;
    }

    /// Holds a free port. A stream socket refuses connections until `Listen`.
    static RawSocket Bind(int type) {
        RawSocket bound(socket(AF_INET, type | SOCK_NONBLOCK, 0));
        const sockaddr_in address = AddressOf(0);
        Check(bind(bound.descriptor_, reinterpret_cast<const sockaddr*>(&address), sizeof address));
        return bound;
    }

    /// With a backlog of 0 the queue holds one connection, and further handshakes go unanswered until it is taken.
    static RawSocket Listen(int backlog = SOMAXCONN) {
        RawSocket listener = Bind(SOCK_STREAM);
        Check(listen(listener.descriptor_, backlog));
        return listener;
    }

    static RawSocket Connect(int port) {
        RawSocket stream(socket(AF_INET, SOCK_STREAM, 0));
        const sockaddr_in address = AddressOf(port);
        Check(connect(stream.descriptor_, reinterpret_cast<const sockaddr*>(&address), sizeof address));
        return stream;
    }

    explicit operator bool() const { return descriptor_ >= 0; }

    int Port() const {
        sockaddr_in address{};
        socklen_t size = sizeof address;
        Check(getsockname(descriptor_, reinterpret_cast<sockaddr*>(&address), &size));
        return ntohs(address.sin_port);
    }

    /// An empty socket when nobody is waiting.
    RawSocket Accept() const { return RawSocket(accept(descriptor_, nullptr, nullptr)); }

    /// What a peer that has gone does not take is dropped.
    void Send(Net::ByteView bytes) const { send(descriptor_, bytes.data(), bytes.size(), MSG_NOSIGNAL); }

    void SendTo(int port, Net::ByteView bytes) const {
        const sockaddr_in address = AddressOf(port);
        Check(sendto(descriptor_, bytes.data(), bytes.size(), 0, reinterpret_cast<const sockaddr*>(&address),
                     sizeof address));
    }

    /// The bytes that have arrived, perhaps none; nothing at all once the connection has ended.
    std::optional<Net::Bytes> Receive(int* senderPort = nullptr) const {
        std::uint8_t buffer[16384];
        sockaddr_in sender{};
        socklen_t size = sizeof sender;
        const ssize_t count =
            recvfrom(descriptor_, buffer, sizeof buffer, MSG_DONTWAIT, reinterpret_cast<sockaddr*>(&sender), &size);
        if (count <= 0) {
            return count < 0 && errno == EAGAIN ? std::optional(Net::Bytes()) : std::nullopt;
        }
        if (senderPort) {
            *senderPort = ntohs(sender.sin_port);
        }
        return Net::Bytes(buffer, buffer + count);
    }

private:
    explicit RawSocket(int descriptor) : descriptor_(descriptor) {
        const int on = 1;
        setsockopt(descriptor_, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    }

    static sockaddr_in AddressOf(int port) {
        return {.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    }

    static void Check(ssize_t result) {
        if (result < 0) {
            throw std::system_error(errno, std::generic_category());
        }
    }

    int descriptor_ = -1;
};

/// One end of a TCP connection that a test drives packet by packet. `pump` updates the other end while it waits.
class RawPeer {
public:
    RawPeer(RawSocket socket, std::function<void()> pump) : socket_(std::move(socket)), pump_(std::move(pump)) {}

    void Send(const Net::Packet& packet) const { socket_.Send(FrameOf(packet)); }
    void SendBytes(Net::ByteView bytes) const { socket_.Send(bytes); }

    /// Throws if no packet comes.
    Net::Packet Next() {
        Await([this] { return !packets_.empty() || ended_; });
        Net::Packet packet = packets_.at(0);
        packets_.pop_front();
        return packet;
    }

    /// Whether the other end closes the connection.
    bool AwaitEnd() {
        return Await([this] { return ended_; });
    }

    /// Everything that the other end has sent so far, found by waiting for the answer to a heartbeat.
    std::vector<Net::Packet> Drain() {
        Send(PacketOf(0, Net::PacketType::Notify, Net::PacketCode::HeartBeat));
        std::vector<Net::Packet> before;
        for (;;) {
            Net::Packet packet = Next();
            if (packet.Header.Code == Net::PacketCode::HeartBeat && packet.Header.Value == 1) {
                return before;
            }
            before.push_back(std::move(packet));
        }
    }

    /// The packets that have arrived so far, taken without updating the other end. Over loopback a write has
    /// arrived once it has returned.
    std::vector<Net::Packet> Arrived() {
        Read();
        std::vector<Net::Packet> arrived(packets_.begin(), packets_.end());
        packets_.clear();
        return arrived;
    }

private:
    void Read() {
        const std::optional<Net::Bytes> bytes = socket_.Receive();
        ended_ = !bytes;
        if (bytes) {
            reader_.Read(*bytes, [this](Net::Packet packet) { packets_.push_back(std::move(packet)); });
        }
    }

    bool Await(const std::function<bool()>& done) {
        const auto step = [this] {
            pump_();
            Read();
        };
        return PumpUntil(step, done);
    }

    RawSocket socket_;
    std::function<void()> pump_;
    Net::FrameReader reader_;
    std::deque<Net::Packet> packets_;
    bool ended_ = false;
};

} // namespace Valdrenne::Testing
