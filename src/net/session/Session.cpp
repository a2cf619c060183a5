#include "net/session/Session.h"

#include "base/Clock.h"

#include <utility>

namespace Valdrenne::Net {
namespace {

// What the `Value` of a heartbeat and of an acknowledgement says.
constexpr int Ping = 0;
constexpr int Pong = 1;
constexpr int GotResponse = 1;
constexpr int GotNotify = 2;

Packet MakePacket(int pid, PacketType type, PacketCode code, int value, Payload data) {
    const auto size = static_cast<std::int32_t>(data ? data->size() : 0);
    return {.Header = {.PID = pid, .Type = type, .Code = code, .Value = value, .DataSize = size},
            .Data = std::move(data)};
}

} // namespace

Session::Session(std::shared_ptr<Dispatcher> sharedDispatcher)
    : lastRecvTime_(Clock::Monotonic()), ownsDispatcher_(!sharedDispatcher),
      dispatcher_(ownsDispatcher_ ? std::make_shared<Dispatcher>() : std::move(sharedDispatcher)),
      identity_(std::make_shared<Identity>(Identity{.Holder = this})) {}

Session::~Session() {
    identity_->Holder = nullptr;
    if (ownsDispatcher_) {
        dispatcher_->Stop();
    }
}

void Session::Init(const SessionOption& option) {
    maxResendPacket_ = option.MaxResendPacket;
    maxPacketCount_ = option.MaxPacketCount;
    resendAddTime_ = option.ResendAddTime;
    ResetRecvTime();
}

void Session::Close() {
    isClosed_ = true;
    ClearResPackets();
    ClearReqPackets(); // Last, because a callback may destroy the session.
}

void Session::ClearReqPackets() {
    const auto alive = WatchLifetime();
    for (const auto& [id, kept] : std::exchange(reqPackets_, {})) {
        if (alive && kept->Callback) {
            kept->Callback(0, nullptr);
        }
    }
}

void Session::Update() {
    if (ResendAll(false) && KeepsTooMany()) {
        Close();
    }
}

bool Session::UpdateAndDispatch() {
    const auto alive = WatchLifetime();
    const std::shared_ptr<Dispatcher> dispatcher = dispatcher_;
    Session::Update();
    dispatcher->Update();
    return static_cast<bool>(alive);
}

void Session::SendPacketRequest(PacketCode code, bool resend, int value, Payload data, ResponseCallback callback) {
    Packet packet = MakePacket(pid_++, PacketType::Request, code, value, std::move(data));
    SendPacket(packet);
    Keep(reqPackets_, std::move(packet), resend, std::move(callback));
}

void Session::SendPacketNotify(PacketCode code, bool resend, int value, Payload data) {
    Packet packet = MakePacket(pid_++, PacketType::Notify, code, value, std::move(data));
    SendPacket(packet);
    if (resend) {
        Keep(reqPackets_, std::move(packet), true, nullptr);
    }
}

void Session::SendPacket(int pid, PacketType type, PacketCode code, int value, Payload data) {
    Packet packet = MakePacket(pid, type, code, value, std::move(data));
    SendPacket(packet);
}

void Session::HeartBeat() {
    SendPacket(0, PacketType::Notify, PacketCode::HeartBeat, Ping, nullptr);
}

void Session::SendUserRequest(bool resend, int value, Payload data, ResponseCallback callback) {
    if (!data || !callback) {
        return;
    }
    // A kept request's callback is called once, so the caller's callback moves on instead of being copied.
    auto defer = [this, callback = std::move(callback)](int answerValue, const Payload& answer) mutable {
        Post([callback = std::move(callback), answerValue, answer] { callback(answerValue, answer); });
    };
    SendPacketRequest(PacketCode::Request, resend, value, std::move(data), std::move(defer));
}

void Session::ForgetRequests(PacketCode code) {
    std::erase_if(reqPackets_, [code](const auto& entry) { return entry.second->Packet.Header.Code == code; });
}

void Session::Keep(PacketTable& table, Packet packet, bool resend, ResponseCallback callback) {
    if (isClosed_) {
        // No answer can come any more, and nobody should wait for one.
        if (callback) {
            Post([callback = std::move(callback)] { callback(0, nullptr); });
        }
        return;
    }
    const int id = packet.Header.PID;
    const std::int64_t due = SecondsFromNow(resendAddTime_);
    table[id] = SendPacketData{std::move(packet), std::move(callback), resend, due};
    OnWorkDue(KeepsTooMany() ? Clock::Monotonic() : due);
}

bool Session::KeepsTooMany() const {
    return std::max(std::ssize(reqPackets_), std::ssize(resPackets_)) > maxPacketCount_;
}

void Session::ResendPackets(bool reconnect) {
    ResendAll(reconnect);
}

bool Session::ResendAll(bool reconnect) {
    return Resend(reqPackets_, reconnect) && Resend(resPackets_, reconnect);
}

bool Session::Resend(PacketTable& table, bool reconnect) {
    if (table.empty()) {
        return true;
    }
    const std::int64_t now = Clock::Monotonic();
    for (auto& [id, kept] : table) {
        if (!kept || !kept->Resend) {
            continue;
        }
        if (reconnect || kept->ResendTime <= now) {
            kept->ResendTime = SecondsFromNow(resendAddTime_);
            if (++kept->Count > maxResendPacket_) {
                Close();
                return false;
            }
            SendPacket(kept->Packet);
        }
        OnWorkDue(kept->ResendTime);
    }
    return true;
}

void Session::OnRecvPacket(const Packet& packet) {
    ResetRecvTime();
    switch (packet.Header.Type) {
    case PacketType::Request:
    case PacketType::Notify: OnRecvMessage(packet); break;
    case PacketType::Response: OnRecvResponse(packet); break;
    case PacketType::Acknowledge: OnRecvAcknowledge(packet.Header); break;
    }
}

void Session::OnRecvMessage(const Packet& packet) {
    const PacketHeader& header = packet.Header;
    if (header.Code == PacketCode::HeartBeat) {
        if (header.Value == Ping) {
            SendPacket(0, PacketType::Notify, PacketCode::HeartBeat, Pong, nullptr);
        }
        return;
    }
    if (header.PID <= 0) {
        return;
    }
    if (header.Type == PacketType::Request) {
        OnRecvRequest(packet);
        return;
    }
    OnNotifyProc(header.Value, packet.Data);
    SendPacket(header.PID, PacketType::Acknowledge, header.Code, GotNotify, nullptr);
}

void Session::OnRecvRequest(const Packet& packet) {
    const auto [entry, isNew] = resPackets_.try_emplace(packet.Header.PID);
    if (isNew) {
        if (KeepsTooMany()) {
            OnWorkDue(Clock::Monotonic());
        }
        OnRequestProc(packet.Header.Code, packet.Header.Value, packet.Data, MakeReply(packet.Header));
    } else if (entry->second) {
        SendPacket(entry->second->Packet);
    }
}

void Session::OnRecvResponse(const Packet& packet) {
    const auto alive = WatchLifetime();
    const auto entry = reqPackets_.extract(packet.Header.PID);
    if (entry && entry.mapped()->Callback) {
        entry.mapped()->Callback(packet.Header.Value, packet.Data);
    }
    if (alive) {
        SendPacket(packet.Header.PID, PacketType::Acknowledge, packet.Header.Code, GotResponse, nullptr);
    }
}

void Session::OnRecvAcknowledge(const PacketHeader& header) {
    if (header.Value == GotNotify) {
        reqPackets_.erase(header.PID);
    } else if (header.Value == GotResponse) {
        resPackets_.erase(header.PID);
    }
}

void Session::OnRequestProc(PacketCode /*code*/, int value, const Payload& /*data*/, const Reply& reply) {
    if (reply) {
        reply(value, nullptr);
    }
}

Session::Reply Session::MakeReply(const PacketHeader& request) {
    return [dispatcher = dispatcher_, identity = identity_, request](int value, const Payload& data) {
        Packet response = MakePacket(request.PID, PacketType::Response, request.Code, value, data);
        dispatcher->Invoke([identity, response = std::move(response)]() mutable {
            if (Session* session = identity->Find()) {
                session->Keep(session->resPackets_, response, true, nullptr);
                session->SendPacket(response);
            }
        });
    };
}

void Session::PostToHeir(std::function<void(Session&)> work) {
    dispatcher_->Invoke([identity = identity_, work = std::move(work)] {
        if (Session* session = identity->Find()) {
            work(*session);
        }
    });
}

std::function<void(Packet)> Session::MakeInbox() {
    return [dispatcher = dispatcher_, identity = identity_](Packet packet) {
        dispatcher->Invoke([identity, packet = std::move(packet)] {
            if (identity->Holder && !identity->Holder->isClosed_) {
                identity->Holder->OnRecvPacket(packet);
            }
        });
    };
}

void Session::Inherit(Session& predecessor) {
    pid_ = predecessor.pid_;
    reqPackets_ = std::exchange(predecessor.reqPackets_, {});
    resPackets_.merge(predecessor.resPackets_);
    predecessor.identity_->Heir = identity_;
}

Session* Session::Identity::Find() const {
    const Identity* last = this;
    while (last->Heir) {
        last = last->Heir.get();
    }
    return last->Holder;
}

void Session::ResetRecvTime() {
    lastRecvTime_ = Clock::Monotonic();
}

float Session::GetRecvTime() const {
    return static_cast<float>(Clock::ToSeconds(Clock::Monotonic() - lastRecvTime_));
}

std::int64_t Session::SecondsFromNow(float seconds) {
    return Clock::Monotonic() + Clock::FromSeconds(seconds);
}

} // namespace Valdrenne::Net
