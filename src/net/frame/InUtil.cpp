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

template <Summed Side>
[[gnu::always_inline]] inline std::int16_t XorAndSum(std::span<std::uint8_t> data, std::int64_t key) {
    const std::array words{key, key, key, key};
    Lanes keys;
    std::memcpy(&keys, words.data(), sizeof keys);
    const std::size_t whole = data.size() - data.size() % sizeof(Lanes);

    Lanes pairs{};
    Lanes highBytes{};
#pragma clang loop unroll_count(4)
    for (std::size_t offset = 0; offset < whole; offset += sizeof(Lanes)) {
        Lanes before;
        std::memcpy(&before, data.data() + offset, sizeof before);
        const Lanes after = before ^ keys;
        std::memcpy(data.data() + offset, &after, sizeof after);
        const Lanes summed = Side == Summed::Input ? before : after;
        pairs += summed;
        highBytes += summed >> 8;
    }
    // Within a pair the high byte has counted 256 times, which is 255 too many.
    std::uint16_t sum = __builtin_reduce_add(pairs - highBytes * 255);

    for (std::size_t offset = whole; offset < data.size(); ++offset) {
        const std::uint8_t before = data[offset];
        data[offset] = before ^ static_cast<std::uint8_t>(key >> (offset % sizeof key * 8));
        sum += Side == Summed::Input ? before : data[offset];
    }
    return static_cast<std::int16_t>(sum);
}

#ifdef __x86_64__
/// The same loop, compiled for registers twice as wide as those that every such processor has.
template <Summed Side>
[[gnu::target("avx2")]] std::int16_t XorAndSumWide(std::span<std::uint8_t> data, std::int64_t key) {
    return XorAndSum<Side>(data, key);
}
#endif

template <Summed Side>
std::int16_t XorAndSumFastest(std::span<std::uint8_t> data, std::int64_t key) {
#ifdef __x86_64__
    if (__builtin_cpu_supports("avx2")) {
        return XorAndSumWide<Side>(data, key);
    }
#endif
    return XorAndSum<Side>(data, key);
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
    Bytes output(data.begin(), data.end());
    Scramble(output, key);
    return output;
}

std::int16_t Scramble(std::span<std::uint8_t> data, std::int64_t key) {
    return XorAndSumFastest<Summed::Output>(data, key);
}

std::int16_t Unscramble(std::span<std::uint8_t> data, std::int64_t key) {
    return XorAndSumFastest<Summed::Input>(data, key);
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
