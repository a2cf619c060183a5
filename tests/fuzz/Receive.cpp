// Feeds hostile bytes through the frame reader and the server's sessions into the JSON records.
//
// An input is a script for a few connections. Most steps wrap their bytes in a valid frame, since a fuzzer would
// rarely get past two checksums and the scramble by chance; others pass bytes through as they are.

#include "common/NetUtil.h"
#include "common/packet/Packet.h"
#include "net/frame/FrameReader.h"
#include "net/tcp/ServerTCP.h"

#include <cstdlib>

namespace Valdrenne {
namespace {

void Require(bool holds) {
    if (!holds) {
        std::abort();
    }
}

class Script {
public:
    explicit Script(Net::ByteView bytes) : rest_(bytes) {}

    bool IsOver() const { return rest_.empty(); }
    std::uint8_t Byte() { return IsOver() ? 0 : Take(1).front(); }

    /// As many bytes as the next one says; 255 stands for all the rest.
    Net::ByteView Run() {
        const std::size_t size = Byte();
        return Take(size == 255 ? rest_.size() : std::min(size, rest_.size()));
    }

private:
    Net::ByteView Take(std::size_t size) { return std::exchange(rest_, rest_.subspan(size)).first(size); }

    Net::ByteView rest_;
};

/// A connection without the kernel, so that a run is fast and repeats exactly.
class ScriptedSocket final : public Net::TcpSocket {
public:
    void Arrive(Net::ByteView bytes) {
        if (isOpen_ && reader_.Read(bytes, onPacket_) == Net::FrameReader::Status::TooLarge) {
            Close();
        }
    }

    bool IsConnected() const override { return isOpen_; }
    void SetNoDelay(bool) override {}
    void Receive(std::size_t, std::function<void(Net::Packet)> onPacket) override { onPacket_ = std::move(onPacket); }
    void Send(Net::Bytes frame) override { Require(Net::Packet::DeserializeDatagram(frame).has_value()); }
    void Close() override { isOpen_ = false; }

private:
    Net::FrameReader reader_;
    std::function<void(Net::Packet)> onPacket_;
    bool isOpen_ = true;
};

/// Whatever decodes must come back unchanged from being written and read again.
template <class Record>
void CheckRoundTrip(const Record& record) {
    const std::string text = NetUtil::JsonEnc(record);
    Require(NetUtil::JsonEnc(NetUtil::JsonDec<Record>(text).value()) == text);
}

template <class Message>
std::string Handle(std::string_view text) {
    return NetUtil::PacketProcJson<typename Message::Req>("", text, [](const auto& req) {
        CheckRoundTrip(req);
        return typename Message::Res();
    });
}

void OnRequest(int value, const Net::Payload& data, const Net::Answer& answer) {
    const auto handle = value % 2 == 0 ? Handle<Packet::Auth> : Handle<Packet::StageClear>;
    answer(Net::MakePayload(handle(Net::AsText(data))));
}

/// Decodes what a client would be sent.
void OnNotify(int value, const Net::Payload& data) {
    using Message = Packet::ServerMsg::Not;
    if (value % 2 != 0) {
        NetUtil::PacketProcJson<Message>("", Net::AsText(data), CheckRoundTrip<Message>);
    } else if (const auto res = NetUtil::JsonDec<Packet::Auth::Res>(Net::AsText(data))) {
        CheckRoundTrip(*res);
    }
}

class Scene {
public:
    Scene() {
        server_.OnConnect.Subscribe([this](const auto& session) {
            lastId_ = session->SessionID();
            if (session->OnRequest.IsEmpty()) {
                session->OnRequest.Subscribe(OnRequest);
                session->OnNotify.Subscribe(OnNotify);
            }
            session->Notify(1, Net::MakePayload("{}"));
        });
        for (auto& socket : sockets_) {
            socket = std::make_shared<ScriptedSocket>();
            server_.Accept(socket);
        }
    }

    void Play(Script script) {
        while (!script.IsOver()) {
            Step(script);
            server_.Update();
        }
        while (!server_.IsIdle()) {
            server_.Update();
        }
    }

private:
    enum class Action { Frame, FrameWithKnownId, RawBytes, Datagram, Wait, Count };

    void Step(Script& script) {
        const auto action = static_cast<Action>(script.Byte() % static_cast<int>(Action::Count));
        ScriptedSocket& socket = *sockets_[script.Byte() % sockets_.size()];
        if (action == Action::Wait) {
            clock_.Advance(script.Byte());
        } else if (action == Action::RawBytes) {
            socket.Arrive(script.Run());
        } else if (action == Action::Datagram) {
            const Net::ByteView datagram = script.Run();
            const auto packet = Net::Packet::DeserializeDatagram(datagram);
            Require(!packet || !packet->Data || packet->Data->size() < datagram.size());
        } else {
            Net::Packet packet{.Header = {.PID = static_cast<std::int8_t>(script.Byte()),
                                          .Type = static_cast<Net::PacketType>(script.Byte()),
                                          .Code = static_cast<Net::PacketCode>(script.Byte()),
                                          .Value = action == Action::Frame ? script.Byte() : lastId_}};
            const Net::ByteView data = script.Run();
            packet.Data = Net::MakePayload(Net::Bytes(data.begin(), data.end()));
            socket.Arrive(Net::Packet::SerializePacket(packet));
        }
    }

    ManualClock clock_;
    // Small limits, so that short scripts reach them.
    Net::ServerTCP server_{{.MaxPacketCount = 6, .MaxResendPacket = 3, .TimeDisconnect = 200}};
    std::array<std::shared_ptr<ScriptedSocket>, 3> sockets_;
    int lastId_ = 0;
};

} // namespace
} // namespace Valdrenne

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Valdrenne;
    Scene().Play(Script({data, size}));
    return 0;
}
