#pragma once

#include "net/frame/PacketHeader.h"
#include "net/frame/Payload.h"
#include "net/socket/EndPoint.h"

#include <array>
#include <optional>
#include <string_view>

/// The arithmetic of the frame format. Safe to call from any thread.
namespace Valdrenne::Net::InUtil {

constexpr std::size_t RawSerializeSize = 20;
using RawHeader = std::array<std::uint8_t, RawSerializeSize>;

/// The mask that both peers mix into every scramble key. Set it from the configuration before any session starts.
std::uint64_t InKey();
void SetInKey(std::uint64_t key);

/// Any 16-bit value, 0 included.
std::int16_t GetNewEncKey();

/// Expands a frame's key to the 64-bit scramble key. A negative key is sign-extended, not repeated: peers rely on it.
std::int64_t GetEncKey(std::int16_t key);

/// Scrambles with the key's bytes, least significant first. The same key undoes it.
Bytes XOR(ByteView data, std::int64_t key);

/// The sum of all bytes, modulo 65536.
std::int16_t GetCheckSum(ByteView data);

// `XOR` and `GetCheckSum` in one pass, for payloads. Both give the sum of the scrambled bytes. The output is as long
// as the input, and is either the same memory or apart from it.
std::int16_t Scramble(ByteView plain, std::int64_t key, std::span<std::uint8_t> scrambled);
std::int16_t Unscramble(ByteView scrambled, std::int64_t key, std::span<std::uint8_t> plain);

/// The resolver's first answer, of whatever family. Blocks while a name is looked up.
std::optional<IPAddress> GetHostIP(std::string_view host);

RawHeader RawSerialize(const PacketHeader& header);
/// All fields are 0 when there are too few bytes.
PacketHeader RawDeserialize(ByteView bytes);

} // namespace Valdrenne::Net::InUtil
