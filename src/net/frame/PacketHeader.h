#pragma once

#include <cstdint>

namespace Valdrenne::Net {

enum class PacketType : std::uint8_t { Request = 1, Response = 2, Notify = 3, Acknowledge = 4 };

enum class PacketCode : std::uint8_t { Connect = 1, Reconnect = 2, HeartBeat = 3, Request = 4, Notify = 5 };

/// The start of every frame: these fields in this order, little-endian, 20 bytes in all.
struct PacketHeader {
    std::int32_t PID = 0; ///< The sender's sequence number; answers repeat it, heartbeats carry 0.
    PacketType Type{};
    PacketCode Code{};
    std::int16_t EncryptKey = 0;     ///< Scramble key of this one frame; 0 without a payload.
    std::int16_t CheckSumHeader = 0; ///< Over the header's bytes, with this field taken as 0.
    std::int16_t CheckSumData = 0;   ///< Over the scrambled payload.
    std::int32_t Value = 0;          ///< Its meaning depends on type and code.
    std::int32_t DataSize = 0;       ///< Bytes of payload that follow.

    bool operator==(const PacketHeader&) const = default;
};

} // namespace Valdrenne::Net
