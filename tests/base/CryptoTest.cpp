/*
 * Checks the encryption, digest and hex helpers against fixed expected values, and checks what
 * they log when the input is bad. Failures do not throw here: they show as an empty result and a
 * log entry, so the tests read both.
 */
#include "base/Crypto.h"

#include "support/LogCapture.h"

#include <gmock/gmock.h>

namespace Valdrenne::Util::Crypto {
namespace {

using Bytes = std::vector<std::uint8_t>;

TEST(Crypto, DesMatchesOpenSsl) {
    EXPECT_EQ(DesEncrypt("hello", "12345678"), "sxqYZRqwq+Q=");
    EXPECT_EQ(DesDecrypt(" sxqY\r\nZRqwq+Q=\n", "12345678"), "hello");
    const std::string chained = "cMEhL/DxBoweqgu2v5YC5zMFkL07woSo";
    // Sixteen bytes already fill two blocks, yet padding adds a third: 24 bytes make 32 characters
    // of Base64. For the same reason the empty text below becomes one block of 8 bytes, or 12
    // characters.
    EXPECT_EQ(DesEncrypt("exactly 16 bytes", "12345678"), chained);
    EXPECT_EQ(DesDecrypt(chained, "12345678"), "exactly 16 bytes");
    EXPECT_EQ(DesEncrypt("", "12345678").size(), 12);
}

TEST(Crypto, EachDesFailureIsOneErrorAndNoText) {
    // In turn: a key of seven characters, text that is not Base64, six bytes that make no whole
    // block, and a wrong key.
    const std::pair<const char*, const char*> cases[] = {{"sxqYZRqwq+Q=", "1234567"},
                                                         {"not base64!", "12345678"},
                                                         {"sxqYZRqw", "12345678"},
                                                         {"sxqYZRqwq+Q=", "abcdefgh"}};
    for (const auto& [data, key] : cases) {
        // Made anew for each case, so that the count covers a single call.
        const Testing::LogCapture log;
        EXPECT_EQ(DesDecrypt(data, key), "") << data;
        EXPECT_EQ(log.Errors().size(), 1) << data;
    }
}

TEST(Crypto, DigestsMatchThePublishedVectors) {
    const std::pair<const char*, const char*> rfc1321[] = {
        {"", "D41D8CD98F00B204E9800998ECF8427E"},
        {"a", "0CC175B9C0F1B6A831C399E269772661"},
        {"abc", "900150983CD24FB0D6963F7D28E17F72"},
        {"message digest", "F96B697D7CB7938D525A2F31AAF161D0"},
        {"abcdefghijklmnopqrstuvwxyz", "C3FCD3D76192E4007DFB496CCA67E13B"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "D174AB98D277D9F5A5611C2C9F419D9F"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57EDF4A22BE3C955AC49DA2E2107B67A"},
    };
    for (const auto& [text, digest] : rfc1321) {
        EXPECT_EQ(MD5HashCrypt(text), digest);
    }
    EXPECT_EQ(Sha256("abc"), "BA7816BF8F01CFEA414140DE5DAE2223B00361A396177A9CB410FF61F20015AD");
}

TEST(Crypto, HexKnowsOnlyUpperCaseDigits) {
    const Testing::LogCapture log;
    EXPECT_EQ(ToHex(Bytes{0x00, 0xAB, 0xFF}), "00ABFF");
    EXPECT_EQ(FromHex("00ABFF"), (Bytes{0x00, 0xAB, 0xFF}));
    // Characters are paired, not bytes: "ab" gives 0 because lower case is unknown, "é1" gives 1,
    // and the unpaired C is dropped. None of this is logged, while "한" below is.
    EXPECT_EQ(FromHex("abé1C"), (Bytes{0x00, 0x01}));
    EXPECT_TRUE(log.Infos().empty());
    EXPECT_EQ(FromHex("한A"), Bytes{0x0A});
    EXPECT_THAT(log.Infos(), testing::ElementsAre(testing::_, testing::EndsWith("한")));
    // The sum is wider than a byte: 255 + 255 stays 510.
    EXPECT_EQ(GetCheckSum(Bytes{0xFF, 0xFF}), 510);
}

} // namespace
} // namespace Valdrenne::Util::Crypto
