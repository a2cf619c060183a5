/*
 * Checks the frame format: the stretching of keys, the scrambling and summing of bytes, the
 * 20-byte header, and the FrameReader that cuts a stream back into packets. Expected results come
 * from plain byte-by-byte code or from sums done by hand, so the routines are not just measured
 * against themselves. The key given to SetInKey is shared state that outlives a test, so tests
 * whose expected values depend on it set it first. The others need only the same key in both
 * directions.
 */
#include "net/frame/InUtil.h"
#include "support/Loopback.h"

#include <gmock/gmock.h>

#include <numeric>

namespace Valdrenne::Net {
namespace {

using namespace Testing;
using testing::ElementsAre;

Packet Message(int pid, std::string_view text) {
    return PacketOf(pid, PacketType::Request, PacketCode::Request, 1, text);
}

TEST(Frame, KeysAreSignExtendedBeforeTheyAreRepeated) {
    InUtil::SetInKey(0);
    EXPECT_EQ(InUtil::GetEncKey(2), 0x0002'0002'0002'0002);
    // Extended to 64 bits, -2 has all its upper bits set, and laying shifted copies over it
    // changes nothing. Repeating the bare 16 bits would give FFFE four times instead.
    EXPECT_EQ(InUtil::GetEncKey(-2), -2);
    InUtil::SetInKey(0x0100'0000'0000'00FF);
    // The repeated key is XORed with the mask: the top byte 00 becomes 01, and the lowest, 02 ^
    // FF, becomes FD.
    EXPECT_EQ(InUtil::GetEncKey(2), 0x0102'0002'0002'00FD);
}

TEST(Frame, ScrambleAndSumMatchTheirByteByByteDefinitions) {
    for (std::size_t size = 0; size < 300; ++size) {
        Bytes plain(size);
        std::iota(plain.begin(), plain.end(), std::uint8_t{200});
        Bytes expected = plain;
        for (std::size_t i = 0; i < size; ++i) {
            // The key's lowest byte is used first, so its bytes run 1 to 8 and then start over.
            expected[i] ^= i % 8 + 1;
        }
        constexpr std::int64_t Key = 0x0807'0605'0403'0201;
        ASSERT_EQ(InUtil::XOR(plain, Key), expected);
        Bytes data = plain;
        // Input and output are the same buffer here. Both directions return the sum of the
        // scrambled bytes: Scramble sums what it writes, Unscramble what it reads.
        ASSERT_EQ(InUtil::Scramble(data, Key, data), InUtil::GetCheckSum(expected));
        ASSERT_EQ(data, expected);
        ASSERT_EQ(InUtil::Unscramble(data, Key, data), InUtil::GetCheckSum(expected));
        ASSERT_EQ(data, plain);
    }
    // The sum is a signed 16-bit number that wraps: 257 * 255 = 65535 reads as -1, and 258 * 255 =
    // 65790 leaves 254.
    EXPECT_EQ(InUtil::GetCheckSum(Bytes(257, 0xFF)), -1);
    EXPECT_EQ(InUtil::GetCheckSum(Bytes(258, 0xFF)), 254);
}

TEST(Frame, ScramblingIntoAnotherBufferGivesTheSameWhereverThatLies) {
    // Outputs a little above the input, modulo a page, are filled from the end; the others from the start.
    constexpr std::size_t Page = 4096;
    constexpr std::int64_t Key = 0x0123'4567'89AB'CDEF;
    Bytes memory(3 * Page);
    const std::span<std::uint8_t> input = std::span(memory).first(1000);
    std::iota(input.begin(), input.end(), std::uint8_t{7});
    const Bytes plain(input.begin(), input.end());
    const Bytes expected = InUtil::XOR(plain, Key);
    // The buffers do not overlap, as the input ends at 1000 and the output starts at 4096 or
    // later. `ahead` is their distance modulo a page, and Page - 1 puts the output one byte below
    // the input in that sense.
    for (const std::size_t ahead : std::to_array<std::size_t>({0, 1, 31, 32, 255, 256, 2000, Page - 31, Page - 1})) {
        for (const std::size_t size : {0, 31, 32, 333, 1000}) {
            const std::span<std::uint8_t> output = std::span(memory).subspan(Page + ahead, size);
            EXPECT_EQ(InUtil::Scramble(input.first(size), Key, output), InUtil::GetCheckSum(output));
            EXPECT_TRUE(std::ranges::equal(output, ByteView(expected).first(size))) << ahead << " " << size;
            std::ranges::fill(output, 0);
            EXPECT_EQ(InUtil::Unscramble(ByteView(expected).first(size), Key, output),
                      InUtil::GetCheckSum(ByteView(expected).first(size)));
            EXPECT_TRUE(std::ranges::equal(output, ByteView(plain).first(size))) << ahead << " " << size;
        }
    }
}

TEST(Frame, ReadsAFrameWorkedOutByHand) {
    InUtil::SetInKey(0x10);
    // Key -2 and this mask scramble with EE FF FF: "abc" becomes 8F 9D 9C, which sums to 0x01C8.
    const Bytes frame{2, 1, 0, 0, 2, 4, 0xFE, 0xFF, 0xD9, 2, 0xC8, 1, 7, 0, 0, 0, 3, 0, 0, 0, 0x8F, 0x9D, 0x9C};
    // Numbers are stored low byte first, so 2, 1, 0, 0 is 258. The header's sum 0x2D9 = 729 covers
    // its 18 other bytes, the payload's sum among them.
    const std::optional<Packet> packet = Packet::DeserializePacket(frame);
    ASSERT_TRUE(packet);
    EXPECT_EQ(packet->Header, (PacketHeader{258, PacketType::Response, PacketCode::Request, -2, 0x2D9, 0x1C8, 7, 3}));
    EXPECT_EQ(AsText(packet->Data), "abc");
}

TEST(Frame, WithoutPayloadIsAClearedHeaderAlone) {
    for (const Payload& data : {Payload(), MakePayload("")}) {
        // The nines stand in fields that serialising has to overwrite: key, payload sum and size
        // become 0, and the header's sum becomes 2 + 1 + 4 + 5 + 254 + 3 * 255 = 1031 = 0x0407.
        const Packet packet{{258, PacketType::Acknowledge, PacketCode::Notify, 9, 9, 9, -2, 9}, data};
        EXPECT_THAT(FrameOf(packet),
                    ElementsAre(2, 1, 0, 0, 4, 5, 0, 0, 0x07, 4, 0, 0, 0xFE, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0));
    }
}

TEST(Frame, EverySerialisationDrawsANewKeyAndKeepsThePayloadPlain) {
    InUtil::SetInKey(0x0123'4567'89AB'CDEF);
    const std::string text(300, 'x');
    Packet packet = Message(1, text);
    std::set<std::int16_t> keys;
    for (int i = 0; i < 100; ++i) {
        const Bytes frame = Packet::SerializePacket(packet);
        ASSERT_EQ(frame.size(), 320u);
        const Packet decoded = Packet::DeserializePacket(frame).value();
        // Serialising writes the drawn key, the sums and the size into the packet's own header,
        // which is why the two headers can be compared.
        ASSERT_EQ(decoded.Header, packet.Header);
        ASSERT_EQ(AsText(decoded.Data), text);
        keys.insert(packet.Header.EncryptKey);
    }
    // Random keys may repeat, so a few duplicates among the 100 are allowed. The set is sorted, so
    // its first key shows whether negative ones occur.
    EXPECT_GT(keys.size(), 90u);
    EXPECT_LT(*keys.begin(), 0);
}

TEST(Frame, DamageIsCaughtAndMissingBytesCountAsZero) {
    const Bytes frame = FrameOf(Message(1, "payload"));
    for (std::size_t i = 0; i < frame.size(); ++i) {
        Bytes damaged = frame;
        // One flipped bit shifts a byte sum by 64, so it cannot go unnoticed. From byte 20 on it
        // hits the payload, and the header alone still passes.
        damaged[i] ^= 0x40;
        EXPECT_FALSE(Packet::DeserializePacket(damaged)) << i;
        EXPECT_EQ(Packet::DeSerializeHeader(damaged).has_value(), i >= 20) << i;
    }
    EXPECT_EQ(Packet::DeserializePacket(Bytes(5)).value().Header, PacketHeader());
    // A raw header that is one byte short comes out blank, not partly filled.
    EXPECT_EQ(InUtil::RawDeserialize(Bytes(19, 1)), PacketHeader());

    EXPECT_TRUE(Packet::DeserializeDatagram(frame));
    // A datagram has to hold a whole header, whereas the call above lets five zero bytes pass.
    EXPECT_FALSE(Packet::DeserializeDatagram(Bytes(19)));
    // The sum is right for a size of 1,000,000, so the header passes by itself. As a datagram it
    // is refused, since the payload it announces is not there.
    const PacketHeader million{.CheckSumHeader = 0x0F + 0x42 + 0x40, .DataSize = 0x0F4240};
    EXPECT_TRUE(Packet::DeSerializeHeader(InUtil::RawSerialize(million)));
    EXPECT_FALSE(Packet::DeserializeDatagram(InUtil::RawSerialize(million)));
}

TEST(FrameReader, SkipsADamagedPayloadAndStopsAtADamagedHeaderHoweverTheStreamIsSplit) {
    std::vector<Bytes> frames;
    for (const char* text : {"one", "bad payload", "", "four", "bad header", "unseen"}) {
        frames.push_back(FrameOf(Message(1, text)));
    }
    // Hits the payload's last byte, which costs this one packet. The change to frame 4 hits its
    // header, after which the start of the next frame can no longer be known.
    frames[1].back() ^= 1;
    frames[4].front() ^= 1;
    Bytes stream;
    for (const Bytes& frame : frames) {
        stream.insert(stream.end(), frame.begin(), frame.end());
    }

    // Runs from single bytes up to the whole stream at once, so frames break at every possible
    // place and the reader has to keep the unfinished part between calls.
    for (std::size_t chunk = 1; chunk <= stream.size(); ++chunk) {
        FrameReader reader;
        FrameReader::Status status{};
        std::vector<std::string> texts;
        for (std::size_t at = 0; at < stream.size(); at += chunk) {
            status = reader.Read(ByteView(stream).subspan(at, std::min(chunk, stream.size() - at)),
                                 [&](const Packet& packet) { texts.emplace_back(AsText(packet.Data)); });
        }
        ASSERT_THAT(texts, ElementsAre("one", "", "four")) << chunk;
        // With small chunks many reads follow the damaged header, and the last one must still
        // report it.
        ASSERT_EQ(status, FrameReader::Status::BadHeader);
    }
}

} // namespace
} // namespace Valdrenne::Net
