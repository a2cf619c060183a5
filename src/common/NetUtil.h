#pragma once

#include "base/Serialize.h"
#include "common/packet/Base.h"
#include "net/pair/SessionClient.h"
#include "net/pair/SessionServer.h"

#include <atomic>
#include <optional>

/// Speaks to a peer in records rather than bytes: each travels as UTF-8 JSON, and is written to the log.
/// A null session makes a send do nothing and call nothing back.
namespace Valdrenne::NetUtil {

/// Traffic below this level is not logged.
inline std::atomic<Common::LogLevel> LogLevel = Common::LogLevel::Level2;

/// Logs the text unless it is empty. Below `LogLevel` it is not even built.
void ShowLog(const std::function<std::string()>& text, Common::LogLevel level);
void ShowLog(Common::Result result, Common::LogLevel level);

/// Splits "host:port"; a port that is no number reads as 0. Any other text is the host and leaves `port` alone.
void ParseHostString(std::string_view hostString, std::string& hostName, int& port);

/// The host's first IPv4 address. Blocks while a name is looked up.
std::optional<Net::IPAddress> GetIPHostName(std::string_view hostname);

/// The answer that stands in for one that never came: `ResCode` is `ErrorNetwork`.
std::string ErrorPacket();

/// "" with a line in the log if the record cannot be written.
template <class Record>
std::string JsonEnc(const Record& record) {
    return Util::Serialize::ToJson(record);
}

/// None for an empty text, for "null" and, with a line in the log, for a text that does not fit the record.
template <class Record>
std::optional<Record> JsonDec(std::string_view text) {
    return Util::Serialize::FromJson<Record>(text);
}

template <class Req>
using AnswerCallback = std::function<void(const Packet::ResFor<Req>&)>;

namespace Detail {

/// The header value of every JSON message.
constexpr int JsonValue = 1;

/// Logs "prefix name arrow json", with a sign-in's credential masked.
void LogTraffic(std::optional<std::string_view> prefix, std::string_view name, std::string_view arrow,
                std::string_view json, Common::LogLevel level);

/// Logs a record as sent and gives its payload; null if it cannot be encoded.
template <class Record>
Net::Payload Encode(const Record& record, Common::LogLevel level) {
    const std::string text = JsonEnc(record);
    if (text.empty()) {
        return nullptr;
    }
    LogTraffic(std::nullopt, record.PID, "->", text, level);
    return Net::MakePayload(text);
}

} // namespace Detail

template <class Session>
concept ClientSession = std::same_as<Session, Net::SessionClientTCP> || std::same_as<Session, Net::SessionClientUDP>;

template <class Session>
concept SessionPair = std::same_as<Session, Net::SessionClient> || std::same_as<Session, Net::SessionServer>;

/// Sends a request. The callback, which may be null, runs once inside the session's `Update`: with the answer, or
/// with `ErrorNetwork` if the session closes first or the answer cannot be decoded.
template <ClientSession Session, std::derived_from<Packet::ReqBaseJson> Req>
void RequestJson(Session* session, const Req& req, AnswerCallback<Req> callback,
                 Common::LogLevel level = Common::LogLevel::Default) {
    if (!session) {
        return;
    }
    auto onAnswer = [name = req.PID, callback = std::move(callback), level](int, const Net::Payload& payload) {
        const std::string text = payload ? std::string(Net::AsText(payload)) : ErrorPacket();
        Detail::LogTraffic(std::nullopt, name, "<-", text, level);
        auto res = JsonDec<Packet::ResFor<Req>>(text);
        if (!res) {
            res.emplace().ResCode = Common::Result::ErrorNetwork;
        }
        if (callback) {
            callback(*res);
        }
    };
    session->Request(Detail::JsonValue, Detail::Encode(req, level), std::move(onAnswer));
}

template <class Req>
void RequestJsonTCP(Net::SessionClient* pair, const Req& req, AnswerCallback<Req> callback,
                    Common::LogLevel level = Common::LogLevel::Default) {
    RequestJson(pair ? pair->SessionTCP() : nullptr, req, std::move(callback), level);
}

template <class Req>
void RequestJsonUDP(Net::SessionClient* pair, const Req& req, AnswerCallback<Req> callback,
                    Common::LogLevel level = Common::LogLevel::Default) {
    RequestJson(pair ? pair->SessionUDP() : nullptr, req, std::move(callback), level);
}

// Notifies of raw bytes. Each does nothing without data.

template <std::derived_from<Net::SessionTCP> Session>
void Notify(Session* session, int value, Net::Payload data) {
    if (session && data) {
        session->Notify(value, std::move(data));
    }
}

void Notify(Net::SessionUDP* session, int value, Net::Payload data, bool reliable);

void NotifyTCP(SessionPair auto* pair, int value, Net::Payload data) {
    Notify(pair ? std::to_address(pair->SessionTCP()) : nullptr, value, std::move(data));
}

void NotifyUDP(SessionPair auto* pair, int value, Net::Payload data, bool reliable) {
    Notify(pair ? std::to_address(pair->SessionUDP()) : nullptr, value, std::move(data), reliable);
}

// Notifies of records.

template <std::derived_from<Net::SessionTCP> Session, std::derived_from<Packet::NotBaseJson> Not>
void NotifyJson(Session* session, const Not& notify, Common::LogLevel level = Common::LogLevel::Default) {
    if (session) {
        Notify(session, Detail::JsonValue, Detail::Encode(notify, level));
    }
}

template <std::derived_from<Packet::NotBaseJson> Not>
void NotifyJson(Net::SessionUDP* session, const Not& notify, bool reliable,
                Common::LogLevel level = Common::LogLevel::Default) {
    if (session) {
        Notify(session, Detail::JsonValue, Detail::Encode(notify, level), reliable);
    }
}

template <class Not>
void NotifyJsonTCP(SessionPair auto* pair, const Not& notify, Common::LogLevel level = Common::LogLevel::Default) {
    NotifyJson(pair ? std::to_address(pair->SessionTCP()) : nullptr, notify, level);
}

template <class Not>
void NotifyJsonUDP(SessionPair auto* pair, const Not& notify, bool reliable,
                   Common::LogLevel level = Common::LogLevel::Default) {
    NotifyJson(pair ? std::to_address(pair->SessionUDP()) : nullptr, notify, reliable, level);
}

/// Decodes and logs a received notify, then calls back. One that cannot be decoded is logged as an error instead.
template <std::derived_from<Packet::NotBaseJson> Not>
void PacketProcJson(std::string_view prefix, std::string_view text, const std::function<void(const Not&)>& callback,
                    Common::LogLevel level = Common::LogLevel::Default) {
    if (const std::optional<Not> notify = JsonDec<Not>(text)) {
        Detail::LogTraffic(prefix, notify->PID, "<-", text, level);
        if (callback) {
            callback(*notify);
        }
    }
}

/// Decodes a received request, has it handled, and gives the text of the answer, logging both. Gives "" without a
/// handler, and `ErrorPacket` for a request that cannot be decoded.
template <std::derived_from<Packet::ReqBaseJson> Req>
std::string PacketProcJson(std::string_view prefix, std::string_view text,
                           const std::function<Packet::ResFor<Req>(const Req&)>& handler,
                           Common::LogLevel level = Common::LogLevel::Default) {
    if (!handler) {
        return {};
    }
    const std::optional<Req> req = JsonDec<Req>(text);
    if (!req) {
        return ErrorPacket();
    }
    Detail::LogTraffic(prefix, req->PID, "<-", text, level);
    std::string answer = JsonEnc(handler(*req));
    Detail::LogTraffic(prefix, req->PID, "->", answer, level);
    return answer;
}

} // namespace Valdrenne::NetUtil
