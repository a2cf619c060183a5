#include "net/frame/InUtil.h"

#include "base/Random.h"

#include <atomic>
#include <bit>
#include <cstring>
#include <mutex>

namespace Valdrenne::Net::InUtil {
namespace {

static_assert(std::endian::native == std::endian::little, "Headers and keys go to the wire as they lie in memory.");
static_assert(sizeof(PacketHeader) == RawSerializeSize && std::has_unique_object_representations_v<PacketHeader>);

std::atomic<std::uint64_t> inKey = 0;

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
    XOR(data, key, output);
    return output;
}

void XOR(ByteView data, std::int64_t key, std::span<std::uint8_t> output) {
    std::size_t offset = 0;
    for (; offset + sizeof key <= data.size(); offset += sizeof key) {
        std::int64_t word;
        std::memcpy(&word, data.data() + offset, sizeof word);
        word ^= key;
        std::memcpy(output.data() + offset, &word, sizeof word);
    }
    for (; offset < data.size(); ++offset) {
        output[offset] = data[offset] ^ static_cast<std::uint8_t>(key >> (offset % sizeof key * 8));
    }
}

std::int16_t GetCheckSum(ByteView data) {
    // Taking the bytes in pairs fills every 16-bit lane when the compiler vectorises the loop.
    std::uint16_t sum = data.size() % 2 != 0 ? data.back() : 0;
    for (std::size_t index = 0; index < data.size() / 2; ++index) {
        std::uint16_t pair;
        std::memcpy(&pair, data.data() + index * sizeof pair, sizeof pair);
        sum += (pair & 0xFF) + (pair >> 8);
    }
    return static_cast<std::int16_t>(sum);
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
