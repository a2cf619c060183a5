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
    Bytes frame;
    frame.reserve(HeaderSize + plain.size());
    frame.resize(HeaderSize);
    frame.insert(frame.end(), plain.begin(), plain.end());

    PacketHeader& header = packet.Header;
    header.DataSize = static_cast<std::int32_t>(plain.size());
    header.EncryptKey = plain.empty() ? std::int16_t{0} : InUtil::GetNewEncKey();
    header.CheckSumData = InUtil::Scramble(std::span(frame).subspan(HeaderSize), InUtil::GetEncKey(header.EncryptKey));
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
    Bytes data(scrambled.begin(), scrambled.end());
    data.resize(size);
    if (InUtil::Unscramble(data, InUtil::GetEncKey(packet->Header.EncryptKey)) != packet->Header.CheckSumData) {
        return std::nullopt;
    }
    packet->Data = MakePayload(std::move(data));
    return packet;
}

std::optional<Packet> Packet::DeserializeDatagram(ByteView datagram) {
    if (datagram.size() < HeaderSize + AnnouncedSize(InUtil::RawDeserialize(datagram))) {
        return std::nullopt;
    }
    return DeserializePacket(datagram);
}

} // namespace Valdrenne::Net
