/*
 * Runs a TCP server over loopback and updates it on the test's own thread. A fixture subscribes
 * its handlers, starts the server and records connects, events and open answers. Peers played by
 * hand then write single packets, so a test can acknowledge late, repeat a request or stay silent.
 * The server moves on through its updates, so waiting for a packet or a condition means pumping
 * it. Under a manual clock, time passes only when the test advances it. A parameterised suite
 * pairs the server with the real client instead.
 */
#include "net/tcp/ServerTCP.h"
#include "net/tcp/SessionClientTCP.h"

#include "support/Loopback.h"

#include <gmock/gmock.h>

#include <map>

namespace Valdrenne::Net {
namespace {

using namespace Testing;
using testing::ElementsAre;
using testing::IsEmpty;

/// The server against clients that the test plays by hand.
class ServerOverTCP : public testing::Test {
protected:
    // The handlers are in place before the server starts, so no connection can come in unheard.
    // Answers are stored instead of called: the test decides when a request is answered, or leaves
    // it open.
    void SetUp() override {
        server.OnConnect.Subscribe([this](const std::shared_ptr<SessionServerTCP>& session) {
            ++connects;
            session->OnDisconnect.Subscribe([this] { events.emplace_back("disconnect"); });
            session->OnReconnect.Subscribe([this](const auto&) { events.emplace_back("reconnect"); });
            session->OnRequest.Subscribe([this](int, const Payload& data, const Answer& answer) {
                events.emplace_back(AsText(data));
                answers.push_back(answer);
            });
        });
        // Port 0 has the system pick a free port, which `server.Port()` then tells.
        ASSERT_TRUE(server.Start(0, IPAddress::Loopback()));
    }

    // Hands the peer the server's update, since nothing else would move the server while the peer
    // waits for a packet.
    RawPeer Open() {
        return RawPeer(RawSocket::Connect(server.Port()), [this] { server.Update(); });
    }

    /// Sends a request, acknowledges its response and gives that response's value.
    static int Ask(RawPeer& client, int pid, PacketCode code, int value = 0) {
        client.Send(PacketOf(pid, PacketType::Request, code, value));
        const Packet response = client.Next();
        EXPECT_EQ(std::tuple(response.Header.PID, response.Header.Type, response.Header.Code, response.Data),
                  std::tuple(pid, PacketType::Response, code, nullptr));
        // Value 1 acknowledges a response. Without it the response would stay due for a resend and
        // turn up among the packets of a later check.
        client.Send(PacketOf(pid, PacketType::Acknowledge, code, 1));
        EXPECT_THAT(client.Drain(), IsEmpty());
        return response.Header.Value;
    }

    bool Until(const std::function<bool()>& done) {
        return PumpUntil([this] { server.Update(); }, done);
    }

    // Goes second by second, so that each due time gets an update of its own. One jump of four
    // seconds would give the server one update instead of four.
    void Wait(int seconds) {
        for (int i = 0; i < seconds; ++i) {
            clock.Advance(1);
            server.Update();
        }
    }

    // Declared before the server, so that it exists when the server is built and outlives it.
    ManualClock clock;
    ServerTCP server;
    int connects = 0;
    std::vector<std::string> events;
    // One entry for each request that reached the handler, in that order.
    std::vector<Answer> answers;
};

// Before the connect handshake, a request is answered with 0 and one with the Notify code gets its
// value back; neither raises `OnConnect`. After that, twenty connections each ask for an id.
TEST_F(ServerOverTCP, TheHandshakeGivesIdsThatCannotBeGuessedFromEachOther) {
    RawPeer client = Open();
    EXPECT_EQ(Ask(client, 1, PacketCode::Request, 9), 0) << "no handler yet";
    EXPECT_EQ(Ask(client, 2, PacketCode::Notify, 9), 9);
    EXPECT_EQ(connects, 0);

    std::set<int> ids;
    for (int i = 0; i < 20; ++i) {
        RawPeer next = Open();
        const int id = Ask(next, 1, PacketCode::Connect);
        // A new session stands at the back of the list and is found under the id just given.
        EXPECT_EQ(server.GetSession(id), server.Sessions().back());
        ids.insert(id);
    }
    EXPECT_EQ(connects, 20);
    EXPECT_EQ(ids.size(), 20u);
    EXPECT_GT(*ids.begin(), 0);
    // Ids that count up would spread by just 19 over twenty connections. Here the largest and the
    // smallest must lie more than 16777216 apart.
    EXPECT_GT(*ids.rbegin() - *ids.begin(), 1 << 24);
}

TEST_F(ServerOverTCP, ATakeoverCarriesHandlersKeptPacketsAndUnfinishedRequests) {
    RawPeer first = Open();
    const int id = Ask(first, 1, PacketCode::Connect);
    // Sent again, unchanged, after each takeover. The same pid is what marks it as a repeat.
    const Packet slow = PacketOf(2, PacketType::Request, PacketCode::Request, 1, "slow");
    first.Send(slow);
    ASSERT_TRUE(Until([&] { return !answers.empty(); }));
    server.GetSession(id)->Notify(1, MakePayload("kept"));

    // Two takeovers in a row, so that the late answer has to follow both.
    std::vector<RawPeer> later;
    for (const int pid : {3, 4}) {
        RawPeer& client = later.emplace_back(Open());
        client.Send(PacketOf(pid, PacketType::Request, PacketCode::Reconnect, id));
        // What the old connection never acknowledged comes first, and only then the response, with
        // 1 for a takeover that was granted.
        EXPECT_EQ(AsText(client.Next().Data), "kept");
        EXPECT_EQ(client.Next().Header.Value, 1);
        client.Send(PacketOf(pid, PacketType::Acknowledge, PacketCode::Reconnect, 1));
        // The first copy is still open in the handler, so this one must draw neither a second call
        // nor an answer. That is why "slow" stands only once in `events`.
        client.Send(slow);
        EXPECT_THAT(client.Drain(), IsEmpty());
    }
    EXPECT_TRUE(first.AwaitEnd());
    EXPECT_EQ(server.Sessions().size(), 1u);

    // The answer was handed out on the first connection and has to arrive on the third.
    answers[0](MakePayload("late"));
    EXPECT_EQ(AsText(later.back().Next().Data), "late");
    server.GetSession(id)->Notify(1, MakePayload("next"));
    // "kept" had pid 1, so the session goes on counting across takeovers instead of starting over.
    EXPECT_EQ(later.back().Next().Header.PID, 2);
    EXPECT_THAT(events, ElementsAre("slow", "reconnect", "reconnect"));
}

TEST_F(ServerOverTCP, RefusesReconnectsToZeroToItselfAndAfterAWrongGuess) {
    // Never gets an id, so that a reconnect to 0 finds a session without one that it could wrongly
    // match.
    const RawPeer withoutHandshake = Open();
    RawPeer owner = Open();
    const int id = Ask(owner, 1, PacketCode::Connect);
    EXPECT_EQ(Ask(owner, 2, PacketCode::Reconnect, id), 0);

    RawPeer zero = Open();
    EXPECT_EQ(Ask(zero, 1, PacketCode::Reconnect, 0), 0);

    RawPeer guesser = Open();
    // Flips the lowest bit, so that 6 would become 7. After this miss even the right id is refused
    // on the same connection.
    EXPECT_EQ(Ask(guesser, 1, PacketCode::Reconnect, id ^ 1), 0);
    EXPECT_EQ(Ask(guesser, 2, PacketCode::Reconnect, id), 0);
    // A refusal closes nothing: all four connections are still listed.
    EXPECT_EQ(server.Sessions().size(), 4u);
}

TEST_F(ServerOverTCP, ASessionTakenOffTheListIsStillServedAndStillSaysGoodbye) {
    RawPeer client = Open();
    const std::shared_ptr<SessionServerTCP> session = server.GetSession(Ask(client, 1, PacketCode::Connect));
    // This changes the list alone. The session's packets are still read, its answers still go out
    // and its close is still reported.
    server.Remove(*session);
    EXPECT_THAT(server.Sessions(), IsEmpty());

    client.Send(PacketOf(2, PacketType::Request, PacketCode::Request, 1, "still here?"));
    ASSERT_TRUE(Until([&] { return !answers.empty(); }));
    answers[0](MakePayload("yes"));
    EXPECT_EQ(AsText(client.Next().Data), "yes");
    session->Close();
    EXPECT_TRUE(Until([&] { return events.size() == 2; }));
    EXPECT_THAT(events, ElementsAre("still here?", "disconnect"));
}

TEST(ServerTCP, ASessionTakenOffTheListMayOutliveTheServer) {
    // Held by pointer, so that the server can be destroyed in the middle of the test.
    auto server = std::make_unique<ServerTCP>();
    ASSERT_TRUE(server->Start(0, IPAddress::Loopback()));
    const RawSocket client = RawSocket::Connect(server->Port());
    // A session is listed once its connection is accepted, without any handshake.
    ASSERT_TRUE(PumpUntil([&] { server->Update(); }, [&] { return !server->Sessions().empty(); }));
    const std::shared_ptr<SessionServerTCP> session = server->Sessions().front();
    server->Remove(*session);
    server.reset();
    // The shared pointer has kept the session alive, and both calls must now manage without a
    // server behind them.
    session->Update();
    session->Close();
    EXPECT_TRUE(session->IsClosed());
}

TEST_F(ServerOverTCP, KeepsADroppedSessionUntilTheFirstCheckPastAnHour) {
    {
        RawPeer client = Open();
        Ask(client, 1, PacketCode::Connect);
    }
    // An hour is 3600 seconds, yet the session is still listed at 3604 and goes at 3605. It falls
    // to a check that comes round now and then, not to a timer that ends on the hour.
    Wait(3604);
    EXPECT_EQ(server.Sessions().size(), 1u);
    Wait(1);
    EXPECT_THAT(server.Sessions(), IsEmpty());
    EXPECT_THAT(events, ElementsAre("disconnect"));
}

TEST_F(ServerOverTCP, ResendsOnTimeAndClosesAFloodingSessionWithoutWaitingForATimer) {
    RawPeer client = Open();
    const int id = Ask(client, 1, PacketCode::Connect);
    Wait(2);
    // Sent at second 2, so its resend is due at 7. At 6 only the first copy has arrived; a beat
    // shared by all packets would have resent it at 5.
    server.GetSession(id)->Notify(1, MakePayload("again"));
    Wait(4);
    EXPECT_EQ(client.Drain().size(), 1u);
    Wait(1);
    EXPECT_EQ(client.Drain().size(), 1u);

    // The pids run from 2 to 102. The fixture answers none of these 101 requests, and the clock
    // stands still, so no due time can be what ends the connection.
    for (int pid = 2; pid < 2 + 101; ++pid) {
        client.Send(PacketOf(pid, PacketType::Request, PacketCode::Request));
    }
    EXPECT_TRUE(client.AwaitEnd());
}

TEST_F(ServerOverTCP, AnAcknowledgementGoesWithTheNextFrameOrTwoUpdatesLaterOrBeforeAWait) {
    RawPeer client = Open();
    const std::shared_ptr<SessionServerTCP> session = server.GetSession(Ask(client, 1, PacketCode::Connect));
    std::vector<std::string> notified;
    session->OnNotify.Subscribe([&](int, const Payload& data) { notified.emplace_back(AsText(data)); });
    // The pids start at 2, so after pid 4 three notifies must have been heard. It stops pumping as
    // soon as the handler has run, which leaves the acknowledgement still unsent.
    const auto tell = [&](int pid) {
        client.Send(PacketOf(pid, PacketType::Notify, PacketCode::Notify, 0, std::to_string(pid)));
        EXPECT_TRUE(Until([&] { return std::ssize(notified) == pid - 1; }));
    };
    // Value 2 acknowledges a notify, where 1 acknowledges a response.
    const auto isAcknowledgementOf = [](int pid) {
        return testing::Field(&Packet::Header,
                              testing::AllOf(testing::Field(&PacketHeader::PID, pid),
                                             testing::Field(&PacketHeader::Type, PacketType::Acknowledge),
                                             testing::Field(&PacketHeader::Value, 2)));
    };

    tell(2);
    EXPECT_THAT(client.Arrived(), IsEmpty());
    server.Update();
    EXPECT_THAT(client.Arrived(), ElementsAre(isAcknowledgementOf(2)));

    tell(3);
    EXPECT_TRUE(server.IsIdle());
    // Even a wait of zero seconds sends the acknowledgement first, with no update in between.
    // Otherwise the peer could be left without it for as long as the server sleeps.
    server.Wait(std::chrono::seconds(0));
    EXPECT_THAT(client.Arrived(), ElementsAre(isAcknowledgementOf(3)));

    tell(4);
    // An outgoing packet takes the waiting acknowledgement along, ahead of itself.
    session->Notify(1, MakePayload("back"));
    const auto isNotify = testing::Field(&Packet::Header, testing::Field(&PacketHeader::Type, PacketType::Notify));
    EXPECT_THAT(client.Arrived(), ElementsAre(isAcknowledgementOf(4), isNotify));
    EXPECT_THAT(notified, ElementsAre("2", "3", "4"));
}

TEST_F(ServerOverTCP, WaitEndsWhenAConnectionOrAPacketComesInOrAnotherThreadWakesIt) {
    // The clock stands still, so that only the server's sockets or `Wake` can end these waits.
    const auto start = std::chrono::steady_clock::now();
    RawPeer client = Open();
    // The connection has not been accepted by any update yet; its arrival alone must end the wait.
    EXPECT_TRUE(server.Wait(std::chrono::minutes(10)));
    server.Update();
    ASSERT_EQ(server.Sessions().size(), 1u);

    client.Send(PacketOf(1, PacketType::Request, PacketCode::Connect));
    EXPECT_TRUE(server.Wait(std::chrono::minutes(10)));
    // The server has to be idle first, or work left over could end the next wait in place of
    // `Wake`.
    ASSERT_TRUE(Until([&] { return connects == 1 && server.IsIdle(); }));

    // The wake may come before the wait has begun, and must end it all the same.
    const std::jthread waker([this] { server.Wake(); });
    EXPECT_TRUE(server.Wait(std::chrono::minutes(10)));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::minutes(1));
}

/// How the owner of a server drives it, one step at a time, without ever sleeping in its `Wait`.
struct BusyOwner {
    const char* Name;
    // A plain function pointer, so the steps below must be lambdas without captures.
    void (*Step)(ServerTCP& server);
};

// GoogleTest finds this by its name and prints the owner's name for a parameter instead of its raw
// bytes.
void PrintTo(const BusyOwner& owner, std::ostream* out) {
    *out << owner.Name;
}

class ABusyOwner : public testing::TestWithParam<BusyOwner> {};

// Whatever else the owner has queued, and however it decides to rest, what waits in the kernel is read: once
// connected, a client's requests, sent a few at a time over loopback, are all handled once and all answered.
TEST_P(ABusyOwner, StillHearsEveryRequest) {
    ServerTCP server;
    std::map<std::string, int> handled;
    server.OnConnect.Subscribe([&](const std::shared_ptr<SessionServerTCP>& session) {
        session->OnRequest.Subscribe([&](int, const Payload& data, const Answer& answer) {
            ++handled[std::string(AsText(data))];
            answer(data);
        });
    });
    ASSERT_TRUE(server.Start(0, IPAddress::Loopback()));
    SessionClientTCP client;
    client.Connect("127.0.0.1", server.Port(), [](bool) {});
    // Both ends are updated directly until the client is connected. Only then does the owner's way
    // of driving the server take over.
    ASSERT_TRUE(PumpUntil(
        [&] {
            client.Update();
            server.Update();
        },
        [&] { return client.SessionID() > 0 && !client.IsBusy(); }));

    const auto step = [&] {
        client.Update();
        GetParam().Step(server);
    };

    constexpr int Rounds = 20;
    constexpr int PerRound = 5;
    std::vector<std::string> answered;
    for (int round = 0; round < Rounds; ++round) {
        for (int i = 0; i < PerRound; ++i) {
            // The texts count through the rounds: round 3, i 2 gives "17". A request that fails
            // has null data and would show up as "null" in the comparison at the end.
            client.Request(1, MakePayload(std::to_string(round * PerRound + i)),
                           [&](int, const Payload& data) { answered.emplace_back(data ? AsText(data) : "null"); });
        }
        ASSERT_TRUE(PumpUntil(step, [&] { return std::ssize(answered) == (round + 1) * PerRound; })) << round;
    }
    std::vector<std::string> expected;
    for (int i = 0; i < Rounds * PerRound; ++i) {
        expected.push_back(std::to_string(i));
    }
    // Compares the order too: answers have to come back as the requests were sent, "0" to "99".
    EXPECT_EQ(answered, expected);
    EXPECT_EQ(std::ssize(handled), Rounds * PerRound);
    EXPECT_THAT(handled, testing::Each(testing::Pair(testing::_, 1)));
}

// The last argument turns `Name` into part of the test's name, so names must be unique and free of
// spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Every, ABusyOwner,
    testing::Values(
        // Its own work, queued through the dispatcher after every update, so that no update finds the queue empty.
        BusyOwner{"QueuesWorkOnEveryUpdate",
                  [](ServerTCP& server) {
                      server.Update();
                      server.Wake();
                  }},
        // It updates only when the server says that an update would find something.
        BusyOwner{"UpdatesOnlyWhenNotIdle",
                  [](ServerTCP& server) {
                      if (!server.IsIdle()) {
                          server.Update();
                      }
                  }}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(ServerOverTCP, ClosingEndsItsSessionsAndFreesThePort) {
    const int port = server.Port();
    ServerTCP rival;
    EXPECT_FALSE(rival.Start(port, IPAddress::Loopback()));

    RawPeer client = Open();
    Ask(client, 1, PacketCode::Connect);
    server.Close();
    EXPECT_TRUE(client.AwaitEnd());
    EXPECT_THAT(events, ElementsAre("disconnect"));
    EXPECT_THAT(server.Sessions(), IsEmpty());
    // Has to come before the rival starts, since the port would then accept connections again. The
    // rival's second start also shows that a failed one can be repeated.
    EXPECT_THROW(RawSocket::Connect(port), std::system_error);
    EXPECT_TRUE(rival.Start(port, IPAddress::Loopback()));
}

} // namespace
} // namespace Valdrenne::Net
