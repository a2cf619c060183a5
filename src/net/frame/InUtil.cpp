#include "net/frame/InUtil.h"

#include "base/Random.h"

#include <atomic>
#include <bit>
#include <cstring>
#include <mutex>
#include <numeric>

namespace Valdrenne::Net::InUtil {
namespace {

static_assert(std::endian::native == std::endian::little, "Headers and keys go to the wire as they lie in memory.");
static_assert(sizeof(PacketHeader) == RawSerializeSize && std::has_unique_object_representations_v<PacketHeader>);

std::atomic<std::uint64_t> inKey = 0;

/// One or two vector registers of bytes. The lanes wrap at 65536, just as a checksum does.
using Lanes [[gnu::vector_size(32)]] = std::uint16_t;

enum class Summed { Input, Output };

/// Whether a copy from `input` to `output` should run from the end. A load that lies a little above a store still in
/// flight, modulo a page, is taken for one that depends on it and waits for it; a copy forward to an output a few
/// bytes above its input does that on every load, and runs many times slower. Backward, the loads lie below.
bool RunsBackward(const std::uint8_t* input, const std::uint8_t* output) {
    constexpr std::uintptr_t Page = 4096;
    constexpr std::uintptr_t Near = 256; // Well beyond the widest load and the loads of the unrolled loop.
    const std::uintptr_t ahead =
        (reinterpret_cast<std::uintptr_t>(output) - reinterpret_cast<std::uintptr_t>(input)) % Page;
    return ahead != 0 && ahead < Near;
}

template <Summed Side>
[[gnu::always_inline]] inline std::int16_t XorAndSum(ByteView input, std::int64_t key, std::uint8_t* output) {
    const std::array words{key, key, key, key};
    Lanes keys;
    std::memcpy(&keys, words.data(), sizeof keys);
    const std::size_t whole = input.size() - input.size() % sizeof(Lanes);

    // Every whole block starts at a multiple of the key's length, so either order scrambles alike.
    const bool backward = RunsBackward(input.data(), output);
    Lanes pairs{};
    Lanes highBytes{};
#pragma clang loop unroll_count(4)
    for (std::size_t done = 0; done < whole; done += sizeof(Lanes)) {
        const std::size_t offset = backward ? whole - sizeof(Lanes) - done : done;
        Lanes before;
        std::memcpy(&before, input.data() + offset, sizeof before);
        const Lanes after = before ^ keys;
        std::memcpy(output + offset, &after, sizeof after);
        const Lanes summed = Side == Summed::Input ? before : after;
        pairs += summed;
        highBytes += summed >> 8;
    }
    // Within a pair the high byte has counted 256 times, which is 255 too many.
    std::uint16_t sum = __builtin_reduce_add(pairs - highBytes * 255);

    for (std::size_t offset = whole; offset < input.size(); ++offset) {
        const std::uint8_t before = input[offset];
        output[offset] = before ^ static_cast<std::uint8_t>(key >> (offset % sizeof key * 8));
        sum += Side == Summed::Input ? before : output[offset];
    }
    return static_cast<std::int16_t>(sum);
}

#ifdef __x86_64__
/// The same loop, compiled for registers twice as wide as those that every such processor has.
template <Summed Side>
[[gnu::target("avx2")]] std::int16_t XorAndSumWide(ByteView input, std::int64_t key, std::uint8_t* output) {
    return XorAndSum<Side>(input, key, output);
}
#endif

template <Summed Side>
std::int16_t XorAndSumFastest(ByteView input, std::int64_t key, std::span<std::uint8_t> output) {
#ifdef __x86_64__
    if (__builtin_cpu_supports("avx2")) {
        return XorAndSumWide<Side>(input, key, output.data());
    }
#endif
    return XorAndSum<Side>(input, key, output.data());
}

} // namespace

std::uint64_t InKey() {
    return inKey.load(std::memory_order_relaxed);
}

void SetInKey(std::uint64_t key) {
    inKey.store(key, std::memory_order_relaxed);
}

std::int16_t GetNewEncKey() {
    static std::mutex mutex;
    static RandomGenerator random = RandomGenerator::FromClock();
    const std::lock_guard lock(mutex);
    return static_cast<std::int16_t>(random.NextBits());
}

std::int64_t GetEncKey(std::int16_t key) {
    const auto extended = static_cast<std::uint64_t>(std::int64_t{key});
    return static_cast<std::int64_t>((extended | extended << 16 | extended << 32 | extended << 48) ^ InKey());
}

Bytes XOR(ByteView data, std::int64_t key) {
    Bytes output(data.size());
    Scramble(data, key, output);
    return output;
}

std::int16_t Scramble(ByteView plain, std::int64_t key, std::span<std::uint8_t> scrambled) {
    return XorAndSumFastest<Summed::Output>(plain, key, scrambled);
}

std::int16_t Unscramble(ByteView scrambled, std::int64_t key, std::span<std::uint8_t> plain) {
    return XorAndSumFastest<Summed::Input>(scrambled, key, plain);
}

std::int16_t GetCheckSum(ByteView data) {
    return static_cast<std::int16_t>(std::accumulate(data.begin(), data.end(), 0u));
}

std::optional<IPAddress> GetHostIP(std::string_view host) {
    const std::vector<IPAddress> addresses = IPAddress::Resolve(host);
    if (addresses.empty()) {
        return std::nullopt;
    }
    return addresses.front();
}

RawHeader RawSerialize(const PacketHeader& header) {
    return std::bit_cast<RawHeader>(header);
}

PacketHeader RawDeserialize(ByteView bytes) {
    PacketHeader header;
    if (bytes.size() >= RawSerializeSize) {
        std::memcpy(&header, bytes.data(), RawSerializeSize);
    }
    return header;
}

} // namespace Valdrenne::Net::InUtil
