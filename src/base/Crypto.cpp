/*
 * Encrypts text with DES-CBC into Base64 and back, hashes bytes with Nettle, and converts between
 * bytes and hex. Encryption pads, ciphers in place, then encodes; decryption undoes those steps in
 * reverse order and gives up at the first one that fails. Both hashes run through one template and
 * come out as hex. No state outlives a call.
 */
#include "base/Crypto.h"

#include "base/Format.h"
#include "base/Logger.h"

#include <algorithm>
#include <nettle/base64.h>
#include <nettle/cbc.h>
#include <nettle/des.h>
#include <nettle/md5.h>
#include <nettle/sha2.h>
#include <numeric>
#include <optional>

namespace Valdrenne::Util::Crypto {
namespace {

using Bytes = std::vector<std::uint8_t>;

// A digit's position is its value, so one table serves both ToHex and TakeNibble.
constexpr std::string_view HexDigits = "0123456789ABCDEF";

const std::uint8_t* BytesOf(std::string_view text) {
    return reinterpret_cast<const std::uint8_t*>(text.data());
}

std::string Fail(std::string_view operation, std::string_view reason) {
    Logger::Error(Format("{0}: {1}", operation, reason));
    return {};
}

// Holds the key and the running chain block for one message. A call moves chain_ on to the last
// ciphertext block, so a second message needs a new object. The data must already be a whole
// number of blocks.
class DesCbc {
public:
    explicit DesCbc(std::string_view key8) {
        // A weak key is reported but works, and files may have been written under one.
        des_set_key(&context_, BytesOf(key8));
        // The key's length bounds this copy, not the size of chain_, so callers check for exactly
        // 8 characters first.
        std::ranges::copy(key8, chain_);
    }

    void Encrypt(Bytes& data) {
        cbc_encrypt(&context_, Block<des_encrypt>, DES_BLOCK_SIZE, chain_, data.size(), data.data(), data.data());
    }

    void Decrypt(Bytes& data) {
        cbc_decrypt(&context_, Block<des_decrypt>, DES_BLOCK_SIZE, chain_, data.size(), data.data(), data.data());
    }

private:
    template <auto Cipher>
    static void Block(const void* context, std::size_t length, std::uint8_t* to, const std::uint8_t* from) {
        Cipher(static_cast<const des_ctx*>(context), length, to, from);
    }

    des_ctx context_{};
    std::uint8_t chain_[DES_BLOCK_SIZE]{};
};

std::optional<Bytes> DecodeBase64(std::string_view text) {
    base64_decode_ctx context{};
    base64_decode_init(&context);
    // An upper bound; size comes back as the count really decoded.
    Bytes bytes(BASE64_DECODE_LENGTH(text.size()));
    std::size_t size = bytes.size();
    // The final call rejects text that stops inside a group: "QUI=" decodes, "QUI" does not.
    if (!base64_decode_update(&context, &size, bytes.data(), text.size(), text.data()) ||
        !base64_decode_final(&context)) {
        return std::nullopt;
    }
    bytes.resize(size);
    return bytes;
}

std::string Digest(const auto init, const auto update, const auto finish, auto context, std::size_t size,
                   std::string_view bytes) {
    Bytes digest(size);
    init(&context);
    // A default string_view holds a null pointer, so empty input is given a real address instead.
    update(&context, bytes.size(), BytesOf(bytes.empty() ? "" : bytes));
    finish(&context, digest.size(), digest.data());
    return ToHex(digest);
}

/// Takes one UTF-8 character off the front of `text` and gives its value as a hex digit.
std::uint8_t TakeNibble(std::string_view& text) {
    // Needs a text that is not empty. Continuation bytes, 10xxxxxx, go with their lead, so a
    // two-byte character takes the place of one digit, not two.
    std::size_t length = 1;
    while (length < text.size() && (text[length] & 0xC0) == 0x80) {
        ++length;
    }
    const std::string_view character = text.substr(0, length);
    text.remove_prefix(length);

    constexpr std::uint8_t firstLeadAboveLatin1 = 0xC4;
    if (static_cast<std::uint8_t>(character[0]) >= firstLeadAboveLatin1) {
        Logger::Log("FromHex: a character is outside the table of digits");
        Logger::Log(character);
    }
    const std::size_t value = HexDigits.find(character);
    return value == std::string_view::npos ? 0 : static_cast<std::uint8_t>(value);
}

} // namespace

std::string DesEncrypt(std::string_view data, std::string_view key8) {
    if (key8.size() != DES_KEY_SIZE) {
        return Fail("DesEncrypt", "the key is not 8 characters long");
    }
    Bytes bytes(data.begin(), data.end());
    // From 1 to 8 and never 0, so decryption always finds a count: 5 characters gain three bytes
    // of 3, and 8 characters gain eight bytes of 8.
    const std::size_t padding = DES_BLOCK_SIZE - bytes.size() % DES_BLOCK_SIZE;
    bytes.insert(bytes.end(), padding, static_cast<std::uint8_t>(padding));
    DesCbc(key8).Encrypt(bytes);

    std::string text(BASE64_ENCODE_RAW_LENGTH(bytes.size()), '\0');
    base64_encode_raw(text.data(), bytes.size(), bytes.data());
    return text;
}

std::string DesDecrypt(std::string_view data, std::string_view key8) {
    if (key8.size() != DES_KEY_SIZE) {
        return Fail("DesDecrypt", "the key is not 8 characters long");
    }
    std::optional<Bytes> bytes = DecodeBase64(data);
    if (!bytes) {
        return Fail("DesDecrypt", "the text is not Base64");
    }
    // Reading the last byte below needs at least one. Blank input ends here too, without a log
    // entry.
    if (bytes->empty()) {
        return {};
    }
    if (bytes->size() % DES_BLOCK_SIZE != 0) {
        return Fail("DesDecrypt", "the text is not a whole number of blocks");
    }
    DesCbc(key8).Decrypt(*bytes);

    const std::uint8_t padding = bytes->back();
    // The range test comes first because it keeps the start of the padding inside the buffer. An
    // ending of 01 03 03 fails: it claims three 3s and has two.
    if (padding == 0 || padding > DES_BLOCK_SIZE ||
        std::count(bytes->end() - padding, bytes->end(), padding) != padding) {
        return Fail("DesDecrypt", "the padding is wrong; the key does not fit or the text is damaged");
    }
    return {bytes->begin(), bytes->end() - padding};
}

std::string MD5HashCrypt(std::string_view text) {
    return Digest(md5_init, md5_update, md5_digest, md5_ctx{}, MD5_DIGEST_SIZE, text);
}

std::string Sha256(std::string_view bytes) {
    return Digest(sha256_init, sha256_update, sha256_digest, sha256_ctx{}, SHA256_DIGEST_SIZE, bytes);
}

std::string ToHex(std::span<const std::uint8_t> bytes) {
    std::string text;
    text.reserve(bytes.size() * 2);
    for (const std::uint8_t byte : bytes) {
        text += HexDigits[byte >> 4];
        text += HexDigits[byte & 0x0F];
    }
    return text;
}

Bytes FromHex(std::string_view text) {
    Bytes bytes;
    while (!text.empty()) {
        const std::uint8_t high = TakeNibble(text);
        if (!text.empty()) {
            // The high digit is taken in its own statement because the operands of | have no fixed
            // order. "4F" gives 0x4F, but "4f" gives 0x40.
            bytes.push_back(static_cast<std::uint8_t>(high << 4 | TakeNibble(text)));
        }
    }
    return bytes;
}

std::int32_t GetCheckSum(std::span<const std::uint8_t> bytes) {
    // Summing unsigned makes the wrap well defined, which signed overflow is not.
    return static_cast<std::int32_t>(std::accumulate(bytes.begin(), bytes.end(), std::uint32_t{0}));
}

bool ByteArrayEquals(std::span<const std::uint8_t> a, std::span<const std::uint8_t> b) {
    return std::ranges::equal(a, b);
}

} // namespace Valdrenne::Util::Crypto
