#include "net/frame/Packet.h"

#include "net/frame/InUtil.h"

#include <algorithm>

namespace Valdrenne::Net {
namespace {

constexpr std::size_t HeaderSize = InUtil::RawSerializeSize;

std::int16_t HeaderSum(PacketHeader header) {
    header.CheckSumHeader = 0;
    return InUtil::GetCheckSum(InUtil::RawSerialize(header));
}

std::size_t AnnouncedSize(const PacketHeader& header) {
    return static_cast<std::size_t>(std::max(header.DataSize, 0));
}

} // namespace

Bytes Packet::SerializePacket(Packet& packet) {
    const ByteView plain = packet.Data ? ByteView(*packet.Data) : ByteView();
    Bytes frame(HeaderSize + plain.size());

    PacketHeader& header = packet.Header;
    header.DataSize = static_cast<std::int32_t>(plain.size());
    header.EncryptKey = plain.empty() ? std::int16_t{0} : InUtil::GetNewEncKey();
    header.CheckSumData =
        InUtil::Scramble(plain, InUtil::GetEncKey(header.EncryptKey), std::span(frame).subspan(HeaderSize));
    header.CheckSumHeader = HeaderSum(header);
    std::ranges::copy(InUtil::RawSerialize(header), frame.begin());
    return frame;
}

std::optional<Packet> Packet::DeSerializeHeader(ByteView frame) {
    InUtil::RawHeader padded{};
    std::copy_n(frame.begin(), std::min(frame.size(), HeaderSize), padded.begin());
    const PacketHeader header = InUtil::RawDeserialize(padded);
    if (header.CheckSumHeader != HeaderSum(header)) {
        return std::nullopt;
    }
    return Packet{.Header = header};
}

std::optional<Packet> Packet::DeserializePacket(ByteView frame) {
    std::optional<Packet> packet = DeSerializeHeader(frame);
    if (!packet || packet->Header.DataSize <= 0) {
        return packet;
    }

    const std::size_t size = AnnouncedSize(packet->Header);
    const ByteView rest = frame.subspan(std::min(frame.size(), HeaderSize));
    const ByteView scrambled = rest.first(std::min(rest.size(), size));
    const std::int64_t key = InUtil::GetEncKey(packet->Header.EncryptKey);
    // Decoded straight into the payload's own block, which holds its count too: one allocation.
    const auto data = std::make_shared<Bytes>(size);
    std::int16_t sum = 0;
    if (scrambled.size() == size) {
        sum = InUtil::Unscramble(scrambled, key, *data);
    } else {
        std::ranges::copy(scrambled, data->begin());
        sum = InUtil::Unscramble(*data, key, *data);
    }
    if (sum != packet->Header.CheckSumData) {
        return std::nullopt;
    }
    packet->Data = data;
    return packet;
}

std::optional<Packet> Packet::DeserializeDatagram(ByteView datagram) {
    if (datagram.size() < HeaderSize + AnnouncedSize(InUtil::RawDeserialize(datagram))) {
        return std::nullopt;
    }
    return DeserializePacket(datagram);
}

} // namespace Valdrenne::Net
