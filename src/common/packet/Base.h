#pragma once

#include "base/reflect/Type.h"
#include "common/records/Enums.h"

#include <string>
#include <string_view>

// A message is a struct with its name `CPID` and either the records `Req` and `Res` or the record `Not`.
// Records and lists in an answer are optional: a peer may leave them out, and a refusal does.
namespace Valdrenne::Packet {

struct ReqBaseJson {
    static void Describe(TypeBuilder<ReqBaseJson>& type) { type.Field("PID", &ReqBaseJson::PID); }

    std::string PID; ///< The message's name.
};

struct ResBaseJson {
    static void Describe(TypeBuilder<ResBaseJson>& type) { type.Field("ResCode", &ResBaseJson::ResCode); }

    bool Succeeded() const { return ResCode == Common::Result::Success; }

    Common::Result ResCode = Common::Result::Success;
};

struct NotBaseJson {
    static void Describe(TypeBuilder<NotBaseJson>& type) { type.Field("PID", &NotBaseJson::PID); }

    std::string PID; ///< The message's name.
};

/// A request that knows its message, and through it the type of its answer.
template <class Owner>
struct ReqOf : ReqBaseJson {
    using Message = Owner;

    static void Describe(TypeBuilder<ReqOf>& type) { type.template Inherits<ReqBaseJson>(); }

    ReqOf() { PID = Owner::CPID; }
};

template <class Owner>
struct NotOf : NotBaseJson {
    NotOf() { PID = Owner::CPID; }
};

/// The record that answers the request `Req`.
template <class Req>
using ResFor = typename Req::Message::Res;

} // namespace Valdrenne::Packet
