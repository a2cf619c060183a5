#include "Figure.h"

#include "net/frame/Packet.h"

#include <benchmark/benchmark.h>

#include <cstring>

namespace Valdrenne::Bench {
namespace {

const Measurement Frames("net", [](Report& report) {
    constexpr std::size_t Size = 64 * 1024;
    Net::Packet packet{.Data = Net::MakePayload(Net::Bytes(Size, 0x5A))};
    Net::Bytes copy(Size);

    const double copying = SecondsPerCall([&] {
        std::memcpy(copy.data(), packet.Data->data(), Size);
        benchmark::ClobberMemory();
    });
    const double coding = SecondsPerCall([&] {
        benchmark::DoNotOptimize(Net::Packet::DeserializePacket(Net::Packet::SerializePacket(packet)).value());
    });
    report.AtMost("encode + decode a 64 KiB frame / memcpy", coding / copying, 8);
});

} // namespace
} // namespace Valdrenne::Bench
