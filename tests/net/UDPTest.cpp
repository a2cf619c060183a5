/*
 * Tests the UDP server and client over loopback, either with each other or against plain sockets
 * that the test reads and writes by hand. One update of the fixture moves the client and then the
 * server, and its waits repeat that update, while a manual clock decides when pings, resends and
 * timeouts fall due.
 */
#include "net/udp/ServerUDP.h"
#include "net/udp/SessionClientUDP.h"
#include "support/Loopback.h"

#include <gmock/gmock.h>

namespace Valdrenne::Net {
namespace {

using namespace Testing;
using testing::ElementsAre;

class UDP : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(server.Start(0, IPAddress::Loopback())); }

    void Update() {
        client.Update();
        server.Update();
    }

    bool Until(const std::function<bool()>& done) {
        return PumpUntil([this] { Update(); }, done);
    }

    // Updates both ends until a datagram arrives, with the clock standing still. A datagram that
    // cannot be parsed makes the final `value()` throw, which fails the test.
    Packet Next(const RawSocket& socket) {
        Bytes datagram;
        EXPECT_TRUE(Until([&] { return !(datagram = socket.Receive().value()).empty(); }));
        return Packet::DeserializeDatagram(datagram).value();
    }

    // Sends no acknowledgement for the response, so the server will repeat it when its resend
    // falls due.
    Packet Ask(const RawSocket& socket, int pid, PacketCode code, int value = 0) {
        socket.SendTo(server.Port(), FrameOf(PacketOf(pid, PacketType::Request, code, value)));
        return Next(socket);
    }

    ManualClock clock;
    ServerUDP server;
    SessionClientUDP client;
    std::vector<std::string> events;
};

TEST_F(UDP, CarriesRequestsAndNotifiesBothWays) {
    // Serves notifies at both ends and the response as well, so that one list shows the order of
    // all three.
    const auto note = [this](int, const Payload& data) { events.emplace_back(AsText(data)); };
    server.OnConnect.Subscribe([&](const auto& session) {
        session->OnNotify.Subscribe(note);
        session->OnRequest.Subscribe([](int, const Payload& data, const Answer& answer) { answer(data); });
        session->Notify(1, MakePayload("down"), true);
    });
    client.OnNotify.Subscribe(note);
    client.Connect("127.0.0.1", server.Port(), [&](bool connected) {
        EXPECT_TRUE(connected);
        // A notify without data adds no event at the other end, so just three are expected
        // although four messages are sent.
        client.Notify(1, nullptr, true);
        client.Notify(1, MakePayload("up"), false);
        client.Request(1, MakePayload("echo"), note);
    });
    ASSERT_TRUE(Until([&] { return events.size() == 3; }));
    EXPECT_THAT(events, ElementsAre("down", "up", "echo"));
}

TEST_F(UDP, ASessionTakenOffTheListStillSaysGoodbye) {
    std::shared_ptr<SessionServerUDP> taken;
    server.OnConnect.Subscribe([&](const auto& session) {
        taken = session;
        session->OnDisconnect.Subscribe([&] { events.emplace_back("disconnect"); });
    });
    bool connected = false;
    client.Connect("127.0.0.1", server.Port(), [&](bool result) { connected = result; });
    ASSERT_TRUE(Until([&] { return connected; }));
    server.Remove(*taken);
    // The test still owns the session through `taken`. Although it is off the list, updating the
    // server is enough to bring its disconnect event.
    taken->Close();
    EXPECT_TRUE(Until([&] { return !events.empty(); }));
    EXPECT_THAT(events, ElementsAre("disconnect"));
}

TEST_F(UDP, AClientPingsASilentPeerNeverResendsRequestsAndGivesUpOnce) {
    const RawSocket silent = RawSocket::Bind(SOCK_DGRAM);
    client.OnDisconnect.Subscribe([&] { events.emplace_back("disconnect"); });
    client.Connect(LoopbackAt(silent.Port()), [&](bool connected) { events.emplace_back(connected ? "yes" : "no"); });
    // Requested before any connection stands, and still sent at once, as the second datagram.
    client.Request(1, MakePayload("once"), [&](int, const Payload&) { events.emplace_back("failed"); });
    EXPECT_EQ(Next(silent).Header.Code, PacketCode::Connect);
    EXPECT_EQ(Next(silent).Header.Code, PacketCode::Request);

    for (int second = 1; second <= 30; ++second) {
        clock.Advance(1);
        client.Update();
        EXPECT_EQ(client.IsClosed(), second >= 16);
        // Pings come at seconds 6, 8, 10, 12 and 14, and at 16 the client gives up. The loop runs
        // on to 30 to show that nothing is reported twice.
        if (second >= 6 && second <= 14 && second % 2 == 0) {
            EXPECT_EQ(Next(silent).Header.Code, PacketCode::HeartBeat);
        }
        // Nothing but the pings may arrive, which is how a resent connect or request would be
        // caught.
        EXPECT_EQ(silent.Receive(), Bytes()) << second;
    }
    EXPECT_THAT(events, ElementsAre("disconnect", "no", "failed"));
}

TEST_F(UDP, TheServerKeepsOneSessionPerSenderAndShrugsOffJunk) {
    const RawSocket junk = RawSocket::Bind(SOCK_DGRAM);
    const Bytes oversized = FrameOf(PacketOf(1, PacketType::Request, PacketCode::Connect, 0, std::string(9000, 'x')));
    // An empty, a short, a meaningless and an oversized datagram. None may create a session, as
    // the count of two further down confirms.
    for (const Bytes& datagram : {Bytes(), Bytes(19), Bytes(20, 1), oversized}) {
        junk.SendTo(server.Port(), datagram);
    }
    const RawSocket first = RawSocket::Bind(SOCK_DGRAM);
    const RawSocket second = RawSocket::Bind(SOCK_DGRAM);
    EXPECT_EQ(Ask(first, 1, PacketCode::Connect).Header.Value, 1);
    // Over UDP a reconnect simply gets its value back, with no session looked up by it.
    EXPECT_EQ(Ask(first, 2, PacketCode::Reconnect, 42).Header.Value, 42);
    // Any valid packet opens a session, not just a connect. With no handler there, the request is
    // answered with 0.
    EXPECT_EQ(Ask(second, 1, PacketCode::Request, 42).Header.Value, 0);
    ASSERT_EQ(server.Sessions().size(), 2u);

    server.Sessions().front()->Close();
    EXPECT_EQ(Ask(second, 2, PacketCode::Connect).Header.Value, 1);
    ASSERT_EQ(server.Sessions().size(), 1u);
    // The sender's address identifies the session, so the one left after the close must be the
    // second socket's.
    EXPECT_TRUE(server.Sessions().front()->EqualEndPoint(LoopbackAt(second.Port())));
}

TEST_F(UDP, TheServerRepeatsItsAnswerPingsAndDropsASilentClient) {
    server.OnConnect.Subscribe(
        [&](const auto& session) { session->OnDisconnect.Subscribe([&] { events.emplace_back("disconnect"); }); });
    const RawSocket silent = RawSocket::Bind(SOCK_DGRAM);
    Ask(silent, 1, PacketCode::Connect);
    clock.Advance(5);
    // The response to the connect was never acknowledged, so it comes again after five seconds.
    EXPECT_EQ(Next(silent).Header.Type, PacketType::Response);
    // Six seconds without a word from the client bring a ping, just as on the client's side.
    clock.Advance(1);
    EXPECT_EQ(Next(silent).Header.Code, PacketCode::HeartBeat);
    // Now 16 seconds after the client's only datagram. A single update must both remove the
    // session and report the disconnect.
    clock.Advance(10);
    server.Update();
    EXPECT_TRUE(server.Sessions().empty());
    EXPECT_THAT(events, ElementsAre("disconnect"));
}

} // namespace
} // namespace Valdrenne::Net
