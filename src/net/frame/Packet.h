#pragma once

#include "net/frame/PacketHeader.h"
#include "net/frame/Payload.h"

#include <optional>

namespace Valdrenne::Net {

/// One message. Its payload is plain; only the serialised frame is scrambled.
struct Packet {
    PacketHeader Header;
    Payload Data;

    /// The whole frame, under a new key. Leaves the key, the sums and the size that were sent in the packet's header.
    static Bytes SerializePacket(Packet& packet);

    /// A packet with the frame's header and no data, or none if the header's sum is wrong. Missing bytes count as 0.
    static std::optional<Packet> DeSerializeHeader(ByteView frame);

    /// The frame's packet, or none if either sum is wrong. Missing bytes count as 0, so check a stranger's
    /// `DataSize` before passing a frame that may be incomplete.
    static std::optional<Packet> DeserializePacket(ByteView frame);

    /// Like `DeserializePacket`, but a datagram that holds less than a whole frame gives none.
    static std::optional<Packet> DeserializeDatagram(ByteView datagram);
};

} // namespace Valdrenne::Net
