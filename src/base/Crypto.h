#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// DES and MD5 are here because the table files call for them. Neither keeps a secret from anybody who tries.
namespace Valdrenne::Util::Crypto {

/// DES-CBC with PKCS#7 padding, as Base64. The 8 characters of `key8` are both key and initialisation vector.
/// A failure is logged and gives "".
std::string DesEncrypt(std::string_view data, std::string_view key8);

/// Blanks and line breaks in `data` are ignored. A failure is logged and gives "".
std::string DesDecrypt(std::string_view data, std::string_view key8);

/// 32 upper-case hex digits.
std::string MD5HashCrypt(std::string_view text);

/// 64 upper-case hex digits.
std::string Sha256(std::string_view bytes);

/// Two upper-case digits a byte.
std::string ToHex(std::span<const std::uint8_t> bytes);

/// Any character but 0-9 and A-F counts as 0, lower-case digits too. An odd last character is ignored.
std::vector<std::uint8_t> FromHex(std::string_view text);

/// The sum of the bytes, wrapping on overflow.
std::int32_t GetCheckSum(std::span<const std::uint8_t> bytes);

bool ByteArrayEquals(std::span<const std::uint8_t> a, std::span<const std::uint8_t> b);

} // namespace Valdrenne::Util::Crypto
