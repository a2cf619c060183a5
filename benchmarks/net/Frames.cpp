#include "Figure.h"

#include "net/frame/Packet.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <stdexcept>

namespace Valdrenne::Bench {
namespace {

constexpr std::size_t Size = 64 * 1024;
constexpr std::size_t PageSize = 4096;

/// A page-aligned buffer of its own. Two buffers that lie a few bytes apart modulo a page make the processor
/// mistake each load for one that depends on the store just before it, which slows a plain copy about twenty times;
/// a buffer from `new` right after another lands exactly so. Page-aligned, the copy runs as fast as it can.
using Buffer = std::unique_ptr<std::uint8_t[], decltype(&std::free)>;

Buffer PageAligned() {
    return {static_cast<std::uint8_t*>(std::aligned_alloc(PageSize, Size)), &std::free};
}

// The baseline is the least that any encoding must do: copy the payload once. Encoding and decoding copy it into
// the frame and out again, and scramble and sum it each way.
const Measurement Frames("net", [](Report& report) {
    Net::Bytes plain(Size);
    for (std::size_t index = 0; index < Size; ++index) {
        plain[index] = static_cast<std::uint8_t>(index * 131 + index / 251); // Repeats neither every 8 bytes nor 256.
    }
    const Buffer source = PageAligned();
    const Buffer copy = PageAligned();
    std::memcpy(source.get(), plain.data(), Size);

    const double copying = SecondsPerCall([&] {
        std::memcpy(copy.get(), source.get(), Size);
        benchmark::ClobberMemory();
    });

    Net::Packet packet{.Header = {.PID = 7, .Type = Net::PacketType::Request, .Code = Net::PacketCode::Request},
                       .Data = Net::MakePayload(std::move(plain))};
    std::optional<Net::Packet> decoded;
    const double coding =
        SecondsPerCall([&] { decoded = Net::Packet::DeserializePacket(Net::Packet::SerializePacket(packet)); });

    if (std::memcmp(copy.get(), source.get(), Size) != 0 || !decoded || !decoded->Data ||
        *decoded->Data != *packet.Data || decoded->Header != packet.Header) {
        throw std::runtime_error("A 64 KiB frame did not come back as it was sent");
    }
    report.AtMost("encode + decode a 64 KiB frame / memcpy, page-aligned buffers", coding / copying, 8);
});

} // namespace
} // namespace Valdrenne::Bench
