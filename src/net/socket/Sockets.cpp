// All three kinds of socket share this file so that asio, which is slow to compile, is compiled once.
//
// An asio socket is not thread-safe, so each class takes its mutex around every call on it. That lets the owner's
// thread write straight to the kernel instead of waking the I/O thread for each frame.

#include "net/socket/IoLoop.h"
#include "net/socket/TcpSocket.h"
#include "net/socket/UdpSocket.h"

#include "base/Format.h"
#include "base/Logger.h"
#include "net/frame/FrameReader.h"

#include <asio/executor_work_guard.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/ip/udp.hpp>
#include <asio/post.hpp>
#include <asio/steady_timer.hpp>

#include <algorithm>
#include <deque>
#include <mutex>
#include <thread>

namespace Valdrenne::Net {
namespace {

using asio::ip::tcp;
using asio::ip::udp;

constexpr int ListenBacklog = 100;
/// A failed accept usually means that descriptors have run out; retrying at once would only spin.
constexpr std::chrono::milliseconds AcceptRetryDelay{100};

/// The one thread on which all socket operations complete.
class IoThread {
public:
    /// Starts the thread on first use.
    static asio::io_context& Context() {
        // The thread ends at exit, but the context is never destroyed: static objects may close sockets later.
        static auto* context = new asio::io_context;
        static const IoThread thread(*context);
        return *context;
    }

private:
    explicit IoThread(asio::io_context& context) : context_(context), thread_([this] { Run(); }) {}
    ~IoThread() { context_.stop(); }

    void Run() {
        const auto keepRunning = asio::make_work_guard(context_);
        // Sleeps in the kernel until a socket has something; the owners write to the kernel themselves.
        while (!context_.stopped()) {
            try {
                context_.run();
            } catch (const std::exception& failure) {
                Util::Logger::Error(failure.what());
            }
        }
    }

    asio::io_context& context_;
    std::jthread thread_;
};

/// The context on which a socket of this loop, or of none, completes.
asio::io_context& ContextOf(const std::shared_ptr<IoLoop>& loop);

void LogFailure(std::string_view action, const EndPoint& endPoint, const std::error_code& error) {
    Util::Logger::Error(
        Format("Cannot {0} {1}:{2}: {3}", action, endPoint.Address.ToString(), endPoint.Port, error.message()));
}

/// Throws `std::system_error` for an end point that an IPv4 socket cannot reach.
template <class Protocol>
typename Protocol::endpoint ToNative(const EndPoint& endPoint) {
    if (endPoint.Address.IsV6) {
        throw std::system_error(std::make_error_code(std::errc::address_family_not_supported));
    }
    if (!std::in_range<std::uint16_t>(endPoint.Port)) {
        throw std::system_error(std::make_error_code(std::errc::invalid_argument));
    }
    asio::ip::address_v4::bytes_type octets;
    std::copy_n(endPoint.Address.Octets.begin(), octets.size(), octets.begin());
    return {asio::ip::address_v4(octets), static_cast<std::uint16_t>(endPoint.Port)};
}

EndPoint FromNative(const udp::endpoint& native) {
    EndPoint endPoint{.Port = native.port()};
    std::ranges::copy(native.address().to_v4().to_bytes(), endPoint.Address.Octets.begin());
    return endPoint;
}

/// The reference that callers get. Pending operations keep the socket's memory alive through references of their
/// own; when the callers' last one goes, the socket is closed, which ends those operations.
template <class Socket>
std::shared_ptr<Socket> CloseWhenDropped(const std::shared_ptr<Socket>& socket) {
    return {socket.get(), [socket](Socket*) { socket->Close(); }};
}

class Stream final : public TcpSocket, public std::enable_shared_from_this<Stream> {
public:
    Stream() : socket_(IoThread::Context()) {}

    Stream(tcp::socket accepted, std::shared_ptr<IoLoop> loop)
        : loop_(std::move(loop)), socket_(std::move(accepted)), connected_(true) {
        std::error_code ignored;
        socket_.non_blocking(true, ignored);
    }

    void StartConnect(const EndPoint& endPoint, const std::function<void(bool)>& onDone) {
        const std::lock_guard lock(mutex_);
        try {
            socket_.open(tcp::v4());
            socket_.non_blocking(true);
            // A refusal or a time-out is worth a line; an attempt that the owner called off is not.
            const auto onConnected = [self = shared_from_this(), endPoint, onDone](const std::error_code& error) {
                if (error && error != asio::error::operation_aborted) {
                    LogFailure("connect to", endPoint, error);
                }
                onDone(self->FinishConnect(error));
            };
            socket_.async_connect(ToNative<tcp>(endPoint), onConnected);
        } catch (const std::system_error& failure) {
            LogFailure("connect to", endPoint, failure.code());
            asio::post(IoThread::Context(), [onDone] { onDone(false); });
        }
    }

    bool IsConnected() const override { return connected_; }

    void SetNoDelay(bool noDelay) override {
        const std::lock_guard lock(mutex_);
        std::error_code ignored; // Fails only on a socket that is already gone.
        socket_.set_option(tcp::no_delay(noDelay), ignored);
    }

    void Receive(std::size_t chunkSize, std::function<void(Packet)> onPacket) override {
        recvBuffer_.resize(std::max<std::size_t>(chunkSize, 1));
        onPacket_ = std::move(onPacket);
        ReadNext();
    }

    void Send(Bytes frame) override {
        {
            const std::lock_guard lock(mutex_);
            if (!connected_) {
                return;
            }
            unsent_.push_back(std::move(frame));
            if (unsent_.size() == 1) {
                FlushLocked();
            }
        }
        if (loop_ && loop_->IsAbandoned()) {
            loop_->Poll(); // Nobody else runs the loop now, so what the kernel would not take waits for a send.
        }
    }

    void Close() override {
        {
            const std::lock_guard lock(mutex_);
            CloseLocked();
        }
        if (loop_ && loop_->IsAbandoned()) {
            loop_->Poll(); // Ends the operations that closing has cancelled, which hold this socket.
        }
    }

private:
    bool FinishConnect(const std::error_code& error) {
        const std::lock_guard lock(mutex_);
        connected_ = !error && socket_.is_open();
        return connected_;
    }

    void ReadNext() {
        const std::lock_guard lock(mutex_);
        if (connected_) {
            socket_.async_read_some(asio::buffer(recvBuffer_), std::bind_front(&Stream::OnRead, shared_from_this()));
        }
    }

    void OnRead(const std::error_code& error, std::size_t size) {
        if (error || !connected_) {
            Close();
            return;
        }
        const auto collect = [this](Packet packet) { received_.push_back(std::move(packet)); };
        switch (reader_.Read(ByteView(recvBuffer_).first(size), collect)) {
        case FrameReader::Status::Reading: ReadNext(); break;
        case FrameReader::Status::TooLarge: Close(); break;
        case FrameReader::Status::BadHeader: break; // The session's timers deal with the silence.
        }
        // Handed on last, because the owner answers at once and would have to wait for the lock.
        for (Packet& packet : received_) {
            onPacket_(std::move(packet));
        }
        received_.clear();
    }

    /// Writes what the kernel takes now, and arranges to go on once it takes more.
    void FlushLocked() {
        while (!unsent_.empty()) {
            std::error_code error;
            sentOfFirst_ += socket_.write_some(asio::buffer(unsent_.front()) + sentOfFirst_, error);
            if (error == asio::error::would_block) {
                socket_.async_wait(tcp::socket::wait_write, std::bind_front(&Stream::OnWritable, shared_from_this()));
                return;
            }
            if (error) {
                CloseLocked();
            } else if (sentOfFirst_ == unsent_.front().size()) {
                unsent_.pop_front();
                sentOfFirst_ = 0;
            }
        }
    }

    void OnWritable(const std::error_code& error) {
        const std::lock_guard lock(mutex_);
        if (error) {
            CloseLocked();
        } else {
            FlushLocked();
        }
    }

    void CloseLocked() {
        connected_ = false;
        unsent_.clear();
        std::error_code error;
        if (socket_.close(error)) {
            Util::Logger::Error(error.message());
        }
    }

    std::shared_ptr<IoLoop> loop_; ///< Null on the I/O thread. Declared first, as the socket lives in it.
    std::mutex mutex_;
    tcp::socket socket_;
    std::atomic<bool> connected_ = false;
    std::deque<Bytes> unsent_;
    std::size_t sentOfFirst_ = 0;

    // Once reading has started, these belong to the I/O thread.
    Bytes recvBuffer_;
    FrameReader reader_;
    std::vector<Packet> received_; ///< Those of one read, kept for its capacity.
    std::function<void(Packet)> onPacket_;
};

class Acceptor final : public TcpListener, public std::enable_shared_from_this<Acceptor> {
public:
    Acceptor(const EndPoint& endPoint, AcceptHandler onAccept, std::shared_ptr<IoLoop> loop)
        : loop_(std::move(loop)), acceptor_(ContextOf(loop_), tcp::v4()), retry_(ContextOf(loop_)),
          onAccept_(std::move(onAccept)) {
        // Without this, a restarted server could not have its port while old connections linger.
        acceptor_.set_option(tcp::acceptor::reuse_address(true));
        acceptor_.bind(ToNative<tcp>(endPoint));
        acceptor_.listen(ListenBacklog);
        local_ = {endPoint.Address, acceptor_.local_endpoint().port()};
    }

    int Port() const override { return local_.Port; }

    void AcceptNext() {
        const std::lock_guard lock(mutex_);
        if (acceptor_.is_open()) {
            acceptor_.async_accept(std::bind_front(&Acceptor::OnAccept, shared_from_this()));
        }
    }

    void Close() {
        {
            const std::lock_guard lock(mutex_);
            std::error_code error;
            retry_.cancel();
            if (acceptor_.close(error)) {
                LogFailure("close", local_, error);
            }
        }
        if (loop_ && loop_->IsAbandoned()) {
            loop_->Poll();
        }
    }

private:
    void OnAccept(const std::error_code& error, tcp::socket socket) {
        if (!error) {
            onAccept_(CloseWhenDropped(std::make_shared<Stream>(std::move(socket), loop_)));
            AcceptNext();
        } else if (error != asio::error::operation_aborted) {
            LogFailure("accept at", local_, error);
            const std::lock_guard lock(mutex_);
            retry_.expires_after(AcceptRetryDelay);
            retry_.async_wait([self = shared_from_this()](std::error_code) { self->AcceptNext(); });
        }
    }

    std::shared_ptr<IoLoop> loop_;
    std::mutex mutex_;
    tcp::acceptor acceptor_;
    asio::steady_timer retry_;
    AcceptHandler onAccept_;
    EndPoint local_;
};

class Datagrams final : public UdpSocket, public std::enable_shared_from_this<Datagrams> {
public:
    explicit Datagrams(udp::socket socket) : socket_(std::move(socket)), port_(socket_.local_endpoint().port()) {}

    int Port() const override { return port_; }

    void Receive(std::size_t bufferSize, PacketHandler onPacket) override {
        recvBuffer_.resize(bufferSize);
        onPacket_ = std::move(onPacket);
        RecvPacket();
    }

    void Send(Bytes frame, const EndPoint& receiver) override {
        const Payload held = MakePayload(std::move(frame));
        const auto onSent = [held, receiver](const std::error_code& error, std::size_t) {
            if (error && error != asio::error::operation_aborted) {
                LogFailure("send to", receiver, error);
            }
        };
        const std::lock_guard lock(mutex_);
        try {
            if (socket_.is_open()) {
                socket_.async_send_to(asio::buffer(*held), ToNative<udp>(receiver), onSent);
            }
        } catch (const std::system_error& failure) {
            onSent(failure.code(), 0);
        }
    }

    void Close() override {
        const std::lock_guard lock(mutex_);
        std::error_code error;
        if (socket_.close(error)) {
            Util::Logger::Error(error.message());
        }
    }

private:
    void RecvPacket() {
        const std::lock_guard lock(mutex_);
        if (socket_.is_open()) {
            socket_.async_receive_from(asio::buffer(recvBuffer_), sender_,
                                       std::bind_front(&Datagrams::OnReceive, shared_from_this()));
        }
    }

    void OnReceive(const std::error_code& error, std::size_t size) {
        if (!error) {
            onPacket_(Packet::DeserializeDatagram(ByteView(recvBuffer_).first(size)), FromNative(sender_));
        } else if (error != asio::error::operation_aborted) {
            onPacket_(std::nullopt, {});
        }
        RecvPacket();
    }

    std::mutex mutex_;
    udp::socket socket_;
    int port_;

    // Once receiving has started, these belong to the I/O thread.
    Bytes recvBuffer_;
    udp::endpoint sender_;
    PacketHandler onPacket_;
};

} // namespace

std::shared_ptr<TcpSocket> TcpSocket::Connect(const EndPoint& endPoint, std::function<void(bool)> onDone) {
    const auto stream = std::make_shared<Stream>();
    stream->StartConnect(endPoint, onDone);
    return CloseWhenDropped(stream);
}

struct IoLoop::Context {
    asio::io_context Native;
    asio::executor_work_guard<asio::io_context::executor_type> KeepRunning = asio::make_work_guard(Native);
};

IoLoop::IoLoop() : context_(std::make_unique<Context>()) {}

IoLoop::~IoLoop() = default;

void IoLoop::Poll() {
    context_->Native.poll();
}

void IoLoop::RunOne(std::chrono::nanoseconds timeout) {
    context_->Native.run_one_for(timeout);
}

void IoLoop::Interrupt() {
    asio::post(context_->Native, [] {});
}

void IoLoop::Abandon() {
    isAbandoned_ = true;
    Poll();
}

namespace {

asio::io_context& ContextOf(const std::shared_ptr<IoLoop>& loop) {
    return loop ? loop->Native().Native : IoThread::Context();
}

} // namespace

std::shared_ptr<TcpListener> TcpListener::Listen(const EndPoint& endPoint, AcceptHandler onAccept,
                                                 std::shared_ptr<IoLoop> loop) {
    try {
        const auto acceptor = std::make_shared<Acceptor>(endPoint, std::move(onAccept), std::move(loop));
        acceptor->AcceptNext();
        return CloseWhenDropped(acceptor);
    } catch (const std::system_error& failure) {
        LogFailure("listen at", endPoint, failure.code());
        return nullptr;
    }
}

std::shared_ptr<UdpSocket> UdpSocket::Bind(const EndPoint& local) {
    try {
        return CloseWhenDropped(std::make_shared<Datagrams>(udp::socket(IoThread::Context(), ToNative<udp>(local))));
    } catch (const std::system_error& failure) {
        LogFailure("listen at", local, failure.code());
        return nullptr;
    }
}

std::shared_ptr<UdpSocket> UdpSocket::Connect(const EndPoint& peer) {
    try {
        udp::socket socket(IoThread::Context(), udp::v4());
        socket.connect(ToNative<udp>(peer));
        return CloseWhenDropped(std::make_shared<Datagrams>(std::move(socket)));
    } catch (const std::system_error& failure) {
        LogFailure("connect to", peer, failure.code());
        return nullptr;
    }
}

} // namespace Valdrenne::Net
