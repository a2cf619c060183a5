/*
 * Drives a SessionClientTCP over loopback sockets while the test plays the server by hand, packet
 * by packet. The fixture's callbacks append short texts to one `events` list, so a test checks
 * what was reported, and in which order, by comparing that list. Session time comes from a manual
 * clock, and the client is pumped by Until, by Wait and by the RawPeer that Accept returns. Most
 * tests start with Handshake, which hands over a connected peer and leaves `events` empty. The
 * last test does without a session and writes to a TcpSocket from several threads.
 */
#include "net/tcp/SessionClientTCP.h"

#include "base/Clock.h"
#include "base/Format.h"
#include "net/frame/InUtil.h"
#include "support/LogCapture.h"
#include "support/Loopback.h"

#include <gmock/gmock.h>

namespace Valdrenne::Net {
namespace {

using namespace Testing;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr int GivenId = 77;

/// The client against a server that the test plays by hand.
class ClientTCP : public testing::Test {
protected:
    ClientTCP() {
        client.OnDisconnect.Subscribe([this] { events.emplace_back("disconnect"); });
        client.OnReconnect.Subscribe([this] { events.emplace_back("reconnect"); });
        client.OnNotify.Subscribe([this](int, const Payload& data) { events.emplace_back(AsText(data)); });
    }

    bool Until(const std::function<bool()>& done) {
        return PumpUntil([this] { client.Update(); }, done);
    }

    bool Settle() {
        return Until([this] { return !client.IsBusy(); });
    }

    RawPeer Accept() {
        RawSocket socket;
        // The assignment inside the lambda is also its result: an empty socket means that nobody
        // has connected yet, and the next pass tries again.
        EXPECT_TRUE(Until([&] { return static_cast<bool>(socket = listener.Accept()); }));
        // The peer gets a way to pump the client, because one thread plays both sides and a packet
        // awaited from the client may still need an Update to leave.
        return RawPeer(std::move(socket), [this] { client.Update(); });
    }

    ConnectCallback NoteConnect() {
        return [this](bool connected) { events.push_back(Format("connect {0}", connected)); };
    }

    // Plays the server's part of a connect: packet 1 has to be the Connect request, and the value
    // of the response becomes the session id. An id of 0 is a refusal, so Handshake(0) expects
    // "connect False" where the default 77 expects "connect True".
    RawPeer Handshake(int id = GivenId) {
        client.Connect("127.0.0.1", listener.Port(), NoteConnect());
        EXPECT_TRUE(client.IsBusy());
        RawPeer server = Accept();
        const PacketHeader header = server.Next().Header;
        EXPECT_EQ(std::tuple(header.PID, header.Type, header.Code),
                  std::tuple(1, PacketType::Request, PacketCode::Connect));
        server.Send(PacketOf(1, PacketType::Response, PacketCode::Connect, id));
        // Whatever the client sends back to the response is read away here, so that the test's
        // first Next() gives a packet the test itself has caused.
        server.Drain();
        EXPECT_TRUE(Settle());
        // The exchange empties `events` as it checks them, so tests compare only what comes after
        // the connect.
        EXPECT_THAT(std::exchange(events, {}), ElementsAre(Format("connect {0}", id > 0)));
        return server;
    }

    void Request(std::string_view text) {
        client.Request(1, MakePayload(text), [this](int value, const Payload& data) {
            // A failed request is answered without data, which is noted as "null" to tell it from
            // an empty text.
            events.push_back(Format("answer {0} {1}", value, data ? AsText(data) : "null"));
        });
    }

    // Goes second by second with an Update after each, so that timers due in between get their
    // turn. One leap over the whole time would give the client a single pass.
    void Wait(int seconds) {
        for (int i = 0; i < seconds; ++i) {
            clock.Advance(1);
            client.Update();
        }
    }

    /// A listener whose one place in its queue is taken, so that the network never answers a connect to it.
    struct Unanswering {
        RawSocket Full = RawSocket::Listen(0);
        // Has to stay below Full, since members are initialised in the order of their declaration
        // and this one needs Full's port.
        RawSocket Queued = RawSocket::Connect(Full.Port());

        int Port() const { return Full.Port(); }
    };

    /// Waits until the connect to `port` has been given up, and checks whether that was logged as unanswered.
    void ExpectGivenUp(const LogCapture& log, int port, bool logged) {
        ASSERT_TRUE(Until([&] { return !events.empty(); }));
        EXPECT_THAT(events, ElementsAre("connect False"));
        // The callback gets False whether an attempt ran out of time or was replaced; the log is
        // what tells the two apart.
        if (logged) {
            EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr(Format("Cannot connect to 127.0.0.1:{0}", port))));
        } else {
            EXPECT_THAT(log.Errors(), IsEmpty());
        }
    }

    // Declared before the client because the session's timer starts counting when the session is
    // made.
    ManualClock clock;
    RawSocket listener = RawSocket::Listen();
    SessionClientTCP client;
    std::vector<std::string> events;
};

TEST_F(ClientTCP, ReportsEveryKindOfFailedConnect) {
    // Bound but not listening: the port stays taken, and a connect to it is refused.
    const RawSocket refusing = RawSocket::Bind(SOCK_STREAM);
    LogCapture log;
    // What the attempt itself finds wrong is logged; a name that resolves to nothing never gets that far.
    const std::tuple<std::string, int, std::string> targets[]{
        {"127.0.0.1", refusing.Port(), Format("127.0.0.1:{0}", refusing.Port())},
        {"", 1, ""},
        {"::1", 1, "::1:1"},
        {"127.0.0.1", listener.Port() + 65536, Format("127.0.0.1:{0}", listener.Port() + 65536)}};
    // The last port would be the listener's own if it were cut to 16 bits: 40000 + 65536 = 105536
    // wraps to 40000. Without a range check that connect would succeed.
    for (const auto& [host, port, logged] : targets) {
        client.Connect(host, port, NoteConnect());
        // Even a failure that is known at once must not run the callback inside Connect; it waits
        // for an Update.
        EXPECT_THAT(events, IsEmpty());
        ASSERT_TRUE(Settle());
        EXPECT_THAT(std::exchange(events, {}), ElementsAre("connect False")) << host;
        const std::vector<std::string> errors = log.Errors();
        EXPECT_EQ(std::ssize(errors), logged.empty() ? 0 : 1) << host;
        // Each also accepts an empty list, which is why the number of errors is checked separately
        // above.
        EXPECT_THAT(errors, testing::Each(HasSubstr(logged))) << host;
        log.Clear();
    }
    // The last kind of failure: the server is reached and answers, but with session id 0.
    Handshake(0);
    EXPECT_EQ(client.SessionID(), 0);
}

TEST_F(ClientTCP, AnAttemptWithoutAnAnswerIsLoggedWhenTheTimerGivesUpOnIt) {
    const Unanswering nobody;
    LogCapture log;
    client.Connect(LoopbackAt(nobody.Port()), NoteConnect());
    // The timer is due 5 seconds after the session was made, so 4 seconds must still be quiet and
    // the fifth ends the attempt.
    Wait(4);
    EXPECT_THAT(log.Errors(), IsEmpty());
    Wait(1);
    ExpectGivenUp(log, nobody.Port(), true);
}

TEST_F(ClientTCP, AnAttemptMadeAfterTheSessionIsLoggedWhenTheTimerGivesUpOnIt) {
    // The timer counts from the session's making, so it gives an attempt made later less than its full period.
    const Unanswering nobody;
    LogCapture log;
    clock.Advance(0.5);
    client.Connect(LoopbackAt(nobody.Port()), NoteConnect());
    Wait(4);
    EXPECT_THAT(log.Errors(), IsEmpty());
    // Now 0.5 + 4 + 0.5 = 5 seconds have passed since the session was made, but only 4.5 since the
    // attempt began.
    clock.Advance(0.5);
    client.Update();
    ExpectGivenUp(log, nobody.Port(), true);
}

TEST_F(ClientTCP, AnAttemptReplacedBeforeItsTimeIsNoError) {
    const Unanswering nobody;
    LogCapture log;
    client.Connect(LoopbackAt(nobody.Port()), NoteConnect());
    Wait(2);
    // Abandons the pending attempt after 2 of its 5 seconds. Its callback still has to run, with
    // False.
    client.Reconnect();
    ExpectGivenUp(log, nobody.Port(), false);
}

TEST_F(ClientTCP, AnAttemptThatAReconnectReplacesReportsFalse) {
    // This listener does take connects, so the False comes from the replacement and not from an
    // unreachable server.
    client.Connect(LoopbackAt(listener.Port()), NoteConnect());
    client.Reconnect();
    ASSERT_TRUE(Until([&] { return !events.empty(); }));
    EXPECT_THAT(events, ElementsAre("connect False"));
}

TEST_F(ClientTCP, IsBusyUntilTheCallbackHasRunOnePassAfterTheResponse) {
    RawPeer server = Handshake();
    // A request without a payload or without a callback is dropped: it does not make the client
    // busy, and the first packet the server sees below is "ask".
    client.Request(1, nullptr, [](int, const Payload&) { FAIL(); });
    client.Request(1, MakePayload("unwanted"), nullptr);
    EXPECT_FALSE(client.IsBusy());

    Request("ask");
    const Packet request = server.Next();
    EXPECT_EQ(AsText(request.Data), "ask");
    EXPECT_TRUE(client.IsBusy());
    const std::string large(20'000, 'x');
    server.Send(PacketOf(request.Header.PID, PacketType::Response, PacketCode::Request, 4, large));
    // The pass that takes in the response removes the request, and the callback runs one pass
    // later. IsBusy has to cover that gap, or a caller could stop updating too early.
    ASSERT_TRUE(Until([&] { return client.ReqPackets().empty(); }));
    EXPECT_TRUE(events.empty() && client.IsBusy());
    client.Update();
    EXPECT_THAT(events, ElementsAre("answer 4 " + large));
    EXPECT_FALSE(client.IsBusy());
}

TEST_F(ClientTCP, AnAcknowledgementGoesWithTheNextFrameOrTwoUpdatesLaterOrBeforeAWait) {
    RawPeer server = Handshake();
    // Echoes the next request and stops at the very pass that took in the response, so that the
    // Updates counted afterwards start from there.
    const auto answer = [&](std::string_view text) {
        const Packet request = server.Next();
        EXPECT_EQ(AsText(request.Data), text);
        server.Send(PacketOf(request.Header.PID, PacketType::Response, PacketCode::Request, 0, text));
        EXPECT_TRUE(Until([&] { return client.ReqPackets().empty(); }));
        return request.Header.PID;
    };
    const auto isAcknowledgementOf = [](int pid) {
        return testing::Field(&Packet::Header,
                              testing::AllOf(testing::Field(&PacketHeader::PID, pid),
                                             testing::Field(&PacketHeader::Type, PacketType::Acknowledge)));
    };
    const auto isRequest = testing::Field(&Packet::Header, testing::Field(&PacketHeader::Type, PacketType::Request));

    Request("first");
    const int first = answer("first");
    client.Update();
    EXPECT_THAT(events, ElementsAre("answer 0 first"));
    EXPECT_THAT(server.Arrived(), IsEmpty());
    // The new request takes the waiting acknowledgement along, and the acknowledgement goes first.
    Request("second");
    EXPECT_THAT(server.Arrived(), ElementsAre(isAcknowledgementOf(first), isRequest));

    // Arrived has already taken the second request off the peer, so its number is worked out: one
    // more than the first.
    server.Send(PacketOf(first + 1, PacketType::Response, PacketCode::Request, 0, "second"));
    ASSERT_TRUE(Until([&] { return client.ReqPackets().empty(); }));
    client.Update();
    EXPECT_THAT(server.Arrived(), IsEmpty());
    // With no other frame to go with, the acknowledgement leaves on the second Update after the
    // callback's turn came up, not on the first.
    client.Update();
    EXPECT_THAT(server.Arrived(), ElementsAre(isAcknowledgementOf(first + 1)));

    Request("third");
    const int third = answer("third");
    EXPECT_THAT(server.Arrived(), IsEmpty());
    client.Update();
    // A single Update has not sent it yet. Wait does so before it would block, even when the time
    // to wait is zero.
    client.Wait(std::chrono::seconds(0));
    EXPECT_THAT(server.Arrived(), ElementsAre(isAcknowledgementOf(third)));
    EXPECT_THAT(events, ElementsAre("answer 0 first", "answer 0 second", "answer 0 third"));
}

TEST_F(ClientTCP, WaitEndsWhenAPacketIsQueuedOrATimerIsDue) {
    RawPeer server = Handshake();
    Request("ask");
    const Packet request = server.Next();
    client.Update();
    const auto start = std::chrono::steady_clock::now();
    // Only the I/O thread can end this wait early: nothing is queued, and the clock stands still.
    server.Send(PacketOf(request.Header.PID, PacketType::Response, PacketCode::Request, 4, "told"));
    EXPECT_TRUE(client.Wait(std::chrono::minutes(10)));
    ASSERT_TRUE(Settle());
    EXPECT_THAT(events, ElementsAre("answer 4 told"));

    // A timer that is already due ends the wait at once with false, as no packet has come; true
    // above meant a queued packet.
    clock.Advance(5); // The connection check is due.
    EXPECT_FALSE(client.Wait(std::chrono::minutes(10)));
    client.Update();
    clock.Advance(5);
    EXPECT_FALSE(client.Wait(std::chrono::minutes(10)));
    // This is real time, not the manual clock: if one of the three waits ran its full ten minutes,
    // the limit would be passed.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::minutes(5));
}

TEST_F(ClientTCP, PingsASilentServerThenReconnectsThenGivesUp) {
    RawPeer server = Handshake();
    // Without a listener, the reconnect that follows the silence cannot succeed.
    listener = {};
    Wait(24);
    EXPECT_THAT(server.Drain(), IsEmpty()); // Draining is traffic: the silence starts again here.
    // Checks come every 5 seconds. Silence that starts at second 24 has lasted just 16 seconds at
    // the check at 40 and 21 at the one at 45, which sends the single ping.
    Wait(21);
    EXPECT_EQ(server.Drain().size(), 1u);

    // The silence now starts at second 45. The checks at 70, 75, 80 and 85 send the four pings,
    // and the one at 90 gives up the connection.
    Wait(44);
    EXPECT_TRUE(client.IsConnected());
    Wait(1);
    for (int ping = 0; ping < 4; ++ping) {
        EXPECT_EQ(server.Next().Header.Code, PacketCode::HeartBeat);
    }
    EXPECT_THROW(server.Next(), std::out_of_range);

    // Failed reconnects leave the session open for a while; the disconnect is reported once, when
    // it finally gives up.
    Wait(19);
    EXPECT_FALSE(client.IsClosed());
    Wait(30);
    EXPECT_THAT(events, ElementsAre("disconnect"));
}

TEST_F(ClientTCP, TimeInTheBackgroundIsNotSilence) {
    RawPeer server = Handshake();
    clock.Advance(1000);
    // Starts the silence anew. Otherwise the 1000 seconds would count and the next check would
    // find the server long gone.
    client.ResetCheckTime();
    Wait(20);
    EXPECT_THAT(server.Drain(), IsEmpty());
}

TEST_F(ClientTCP, HoldsMessagesBackUntilItsReconnectIsAccepted) {
    // The returned peer is dropped at the end of this statement, which closes the connection from
    // the server's side.
    Handshake();
    ASSERT_TRUE(Until([&] { return !client.IsConnected(); }));
    Request("before");
    EXPECT_FALSE(client.IsBusy());
    Wait(5);
    Accept().Next(); // This attempt is cut off unanswered.
    ASSERT_TRUE(Until([&] { return !client.IsConnected(); }));
    Wait(5);

    RawPeer server = Accept();
    const PacketHeader reconnect = server.Next().Header;
    EXPECT_EQ(std::pair(reconnect.Code, reconnect.Value), std::pair(PacketCode::Reconnect, GivenId));
    // Like "before", this has to wait: the socket is connected again, but the server has not yet
    // accepted the session.
    client.Notify(1, MakePayload("during"));
    Wait(5);
    EXPECT_THAT(server.Drain(), IsEmpty());

    server.Send(PacketOf(reconnect.PID, PacketType::Response, PacketCode::Reconnect, 1));
    EXPECT_EQ(AsText(server.Next().Data), "before");
    EXPECT_EQ(AsText(server.Next().Data), "during");
    client.Update();
    EXPECT_THAT(events, ElementsAre("reconnect"));
    // What remains is "before" and "during", which the server has not acknowledged.
    EXPECT_EQ(client.ReqPackets().size(), 2u) << "the attempt that was cut off is forgotten";
}

TEST_F(ClientTCP, ARefusedReconnectClosesOnceAndThenFailsTheRequests) {
    // Kept in a variable so that the first connection stays open and the reconnect is the client's
    // own doing.
    const RawPeer first = Handshake();
    Request("a");
    Request("b");
    client.Reconnect();
    RawPeer server = Accept();
    server.Send(PacketOf(server.Next().Header.PID, PacketType::Response, PacketCode::Reconnect, 0));
    EXPECT_TRUE(server.AwaitEnd());
    // The refusal has already closed the session, so this must not report a second disconnect. The
    // requests fail only after the first one was reported.
    client.Close();
    Wait(100);
    EXPECT_THAT(events, ElementsAre("disconnect", "answer 0 null", "answer 0 null"));
}

TEST_F(ClientTCP, ADamagedHeaderEndsReadingButNotSending) {
    RawPeer server = Handshake();
    Bytes stream = FrameOf(PacketOf(1, PacketType::Notify, PacketCode::Notify, 0, "seen"));
    // Twenty bytes of 1 have the length of a header but not a valid sum: the other 18 bytes add up
    // to 18, while the sum field reads 0x0101 = 257.
    stream.insert(stream.end(), 20, 1);
    server.SendBytes(stream);
    server.Send(PacketOf(2, PacketType::Notify, PacketCode::Notify, 0, "unseen"));
    EXPECT_EQ(server.Next().Header.Type, PacketType::Acknowledge);
    // The connection stays in use for sending, so the silence brings a ping as usual.
    Wait(25);
    EXPECT_EQ(server.Next().Header.Code, PacketCode::HeartBeat);
    EXPECT_THAT(events, ElementsAre("seen"));
}

TEST_F(ClientTCP, AnOversizedFrameClosesTheSocketButNotTheSession) {
    RawPeer server = Handshake();
    // The header's sum fits, so it is the size that gets refused. Unlike a damaged header, this
    // closes the socket.
    server.SendBytes(InUtil::RawSerialize({.CheckSumHeader = 2, .DataSize = FrameReader::MaxDataSize + 1}));
    EXPECT_TRUE(server.AwaitEnd());
    EXPECT_FALSE(client.IsClosed());
}

TEST(TcpSocket, FramesSentFromManyThreadsNeverInterleave) {
    constexpr int Threads = 4;
    constexpr int FramesEach = 12;
    constexpr std::size_t Size = 300'000; // Together far more than the kernel buffers, so writes end part-way.
    const RawSocket listener = RawSocket::Listen();
    const auto socket = TcpSocket::Connect(LoopbackAt(listener.Port()), [](bool) {});
    ASSERT_TRUE(PumpUntil([] {}, [&] { return socket->IsConnected(); }));

    std::vector<std::jthread> senders;
    for (int thread = 0; thread < Threads; ++thread) {
        // `thread` is copied because the loop changes it. The socket may be taken by reference: it
        // is declared before `senders`, whose threads are joined first.
        senders.emplace_back([&socket, thread] {
            const std::string text(Size, static_cast<char>(thread));
            for (int frame = 0; frame < FramesEach; ++frame) {
                socket->Send(FrameOf(PacketOf(frame, PacketType::Notify, PacketCode::Notify, thread, text)));
            }
        });
    }
    // Nobody has read a byte yet, so this join returns only if Send does not wait for the peer to
    // make room.
    senders.front().join();

    RawPeer receiver(listener.Accept(), [] {});
    std::array<int, Threads> received{};
    for (int i = 0; i < Threads * FramesEach; ++i) {
        const Packet packet = receiver.Next();
        // The value names the sending thread. Each thread's frames must come in its own order,
        // while the order between threads is free.
        ASSERT_EQ(packet.Header.PID, received.at(packet.Header.Value)++);
        ASSERT_TRUE(*packet.Data == Bytes(Size, packet.Header.Value));
    }
}

} // namespace
} // namespace Valdrenne::Net
