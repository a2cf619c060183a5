/*
 * Runs a combined TCP and UDP server and a client pair in one process over loopback, both moved
 * along by the fixture's Update. The first tests follow a pair through connecting, joining,
 * reconnecting, closing and two failed connects. Teardown then plays one scenario for each
 * combination of moment, side, channel and ending: it ends a side from inside that side's own
 * callback and keeps updating what is left. Both sides sit in pointers that may become empty
 * during an Update, so each pass looks at them afresh.
 */
#include "net/pair/Server.h"
#include "net/pair/SessionClient.h"
#include "support/Loopback.h"

#include <gmock/gmock.h>

namespace Valdrenne::Net {
namespace {

using namespace Testing;
using testing::ElementsAre;

/// A combined server and a client pair, either of which a test may destroy at any moment.
class Pairs : public testing::Test {
protected:
    void SetUp() override {
        // The temporary socket finds a free UDP port and releases it at the end of the statement.
        // Start picks a TCP port itself when given 0, but a UDP port of 0 means no UDP server.
        udpPort = RawSocket::Bind(SOCK_DGRAM).Port();
        ASSERT_TRUE(server->Start(0, udpPort, IPAddress::Loopback()));
        tcpPort = server->ServerTCP()->Port();
    }

    void Update() {
        if (client) {
            client->Update();
        }
        if (server) {
            server->Update();
        }
    }

    bool Until(const std::function<bool()>& done) {
        return PumpUntil([this] { Update(); }, done);
    }

    void StartConnect() {
        client->Connect("127.0.0.1", tcpPort, udpPort, [this](bool result) { connected = result; });
    }

    bool Connect() {
        StartConnect();
        // Without a result in time `connected` stays empty, and the && keeps it from being read.
        return Until([this] { return connected.has_value(); }) && *connected;
    }

    ManualClock clock;
    std::unique_ptr<Server> server = std::make_unique<Server>();
    std::unique_ptr<SessionClient> client = std::make_unique<SessionClient>();
    int tcpPort = 0;
    int udpPort = 0;
    std::optional<bool> connected;
};

TEST_F(Pairs, JoinedHalvesShareEventsSurviveAReconnectAndLeaveWhenClosed) {
    ASSERT_TRUE(Connect());
    // Each half of the client first arrives as a session of its own; Attach then puts both into
    // one.
    ASSERT_EQ(server->Sessions().size(), 2u);
    const auto joined = server->Sessions()[0];
    const auto emptied = server->Sessions()[1];
    joined->Attach(emptied.get());

    std::vector<std::string> heard;
    const auto note = [&](int, const Payload& data) { heard.emplace_back(data ? AsText(data) : "null"); };
    const auto hear = [&](std::size_t count) { return Until([&] { return heard.size() == count; }); };
    client->OnNotify.Subscribe(note);
    client->OnReconnect.Subscribe([&] { heard.emplace_back("back"); });
    // Nothing handles requests on the server yet, so this one is answered with null instead of
    // being left open.
    client->RequestTCP(1, MakePayload("unhandled"), note);
    ASSERT_TRUE(hear(1));

    // A late duplicate of the handshake must not undo the joining.
    client->SessionUDP()->SendPacket(1, PacketType::Request, PacketCode::Connect, 0, nullptr);
    joined->OnRequest.Subscribe([](int, const Payload& data, const Answer& answer) { answer(data); });
    client->RequestUDP(1, MakePayload("echo"), note);
    ASSERT_TRUE(hear(2));
    // Its half has moved to `joined`, so this reaches nobody: "nowhere" is missing from what was
    // heard.
    emptied->NotifyUDP(1, MakePayload("nowhere"), true);
    joined->NotifyUDP(1, MakePayload("udp"), true);
    ASSERT_TRUE(hear(3));
    client->SessionTCP()->Reconnect();
    ASSERT_TRUE(hear(4));
    joined->NotifyTCP(1, MakePayload("tcp"));
    ASSERT_TRUE(hear(5));
    EXPECT_THAT(heard, ElementsAre("null", "echo", "udp", "back", "tcp"));
    // The emptied session has left the server's list, though the test still holds it.
    EXPECT_THAT(server->Sessions(), ElementsAre(joined));

    int disconnects = 0;
    joined->OnDisconnect.Subscribe([&] { ++disconnects; });
    client->OnDisconnect.Subscribe([&] { ++disconnects; });
    joined->Close();
    client->SessionTCP()->Close();
    client->SessionUDP()->Close();
    Update();
    // Two for each side, one per half.
    EXPECT_EQ(disconnects, 4);
    EXPECT_TRUE(server->Sessions().empty());
}

TEST_F(Pairs, AFailedTcpConnectNeverTriesUdp) {
    server->ServerTCP()->Close();
    EXPECT_FALSE(Connect());
    // Connect also returns false when no result came at all, so this makes sure that a failure was
    // really reported.
    EXPECT_EQ(connected, false);
    EXPECT_TRUE(client->SessionUDP()->ReqPackets().empty());
}

TEST_F(Pairs, WithoutAUdpServerTheConnectFailsAtTheSilenceLimit) {
    ASSERT_TRUE(server->Start(tcpPort, 0, IPAddress::Loopback()));
    EXPECT_EQ(server->ServerUDP(), nullptr);
    StartConnect();
    // Waits until TCP is through and the UDP handshake is under way, so that the jump in time ends
    // that step and not the TCP one.
    ASSERT_TRUE(Until([&] { return !client->SessionUDP()->ReqPackets().empty(); }));
    clock.Advance(16);
    ASSERT_TRUE(Until([&] { return connected.has_value(); }));
    EXPECT_FALSE(*connected);
}

// The callback in which a side is ended. Request means the incoming request on the server and the
// answer on the client.
enum class Moment { Connect, Request, Notify, Reconnect, Disconnect };
enum class Side { Client, Server };
enum class Channel { Tcp, Udp };
enum class Ending { CloseSessions, Destroy };

/// Ends one side from inside one of its callbacks, with more traffic queued and in flight. The sanitizers watch.
class Teardown : public Pairs, public testing::WithParamInterface<std::tuple<Moment, Side, Channel, Ending>> {
protected:
    // Called by the callbacks of both sides. It acts once, when moment and side match the
    // parameters. Afterwards it checks that a destroyed side stays silent; a side that merely
    // closed its sessions may still be called.
    void Reach(Moment moment, Side side) {
        const auto [endMoment, endSide, channel, ending] = GetParam();
        if (ended && side == endSide) {
            EXPECT_NE(ending, Ending::Destroy) << "a destroyed side was called back";
        }
        if (ended || moment != endMoment || side != endSide) {
            return;
        }
        // Set before the ending, because closing reports disconnects, and these come back into
        // Reach.
        ended = true;
        if (ending == Ending::CloseSessions) {
            CloseSessions(side);
        } else if (side == Side::Client) {
            // This runs inside a callback of the very object it destroys, so the client's own code
            // is still on the stack.
            client.reset();
        } else {
            server.reset();
        }
    }

    void CloseSessions(Side side) {
        if (side == Side::Client) {
            client->SessionTCP()->Close();
            client->SessionUDP()->Close();
            return;
        }
        for (const auto& pair : server->Sessions()) {
            pair->Close();
        }
    }

    void Serve(SessionServer& pair) {
        pair.OnNotify.Subscribe([this](int, const Payload&) { Reach(Moment::Notify, Side::Server); });
        pair.OnReconnect.Subscribe([this](const auto&) { Reach(Moment::Reconnect, Side::Server); });
        pair.OnDisconnect.Subscribe([this] { Reach(Moment::Disconnect, Side::Server); });
        pair.OnRequest.Subscribe([this, &pair](int, const Payload& data, const Answer& answer) {
            pair.NotifyTCP(1, data);
            pair.NotifyUDP(1, data, true);
            // Answers from another thread, started before Reach so that the answer may meet a
            // server that is just being closed or destroyed.
            workers.emplace_back(answer, data);
            Reach(Moment::Request, Side::Server);
        });
        // The halves connect separately, and only the one over the tested channel counts as the
        // moment.
        if ((pair.SessionTCP() != nullptr) == OverTcp()) {
            Reach(Moment::Connect, Side::Server);
        }
    }

    void SendBurst() {
        const Payload data = MakePayload("burst");
        const auto onAnswer = [this](int, const Payload&) { Reach(Moment::Request, Side::Client); };
        // Ten of each, so that when the first callback ends a side, the rest is still queued or on
        // its way.
        for (int i = 0; i < 10; ++i) {
            if (OverTcp()) {
                client->RequestTCP(1, data, onAnswer);
                client->NotifyTCP(1, data);
            } else {
                client->RequestUDP(1, data, onAnswer);
                client->NotifyUDP(1, data, true);
            }
        }
    }

    bool OverTcp() const { return std::get<Channel>(GetParam()) == Channel::Tcp; }

    bool ended = false;
    // A member of the derived class, so these threads are joined before the base class destroys
    // server and client.
    std::vector<std::jthread> workers;
};

TEST_P(Teardown, FromInsideACallback) {
    server->OnConnect.Subscribe([this](const auto& pair) { Serve(*pair); });
    client->OnNotify.Subscribe([this](int, const Payload&) { Reach(Moment::Notify, Side::Client); });
    client->OnReconnect.Subscribe([this] { Reach(Moment::Reconnect, Side::Client); });
    client->OnDisconnect.Subscribe([this] { Reach(Moment::Disconnect, Side::Client); });
    client->Connect("127.0.0.1", tcpPort, udpPort, [this](bool) {
        SendBurst();
        // Reconnects and disconnects do not come about by themselves, so they are provoked here.
        // Requests and notifications follow from the burst.
        if (std::get<Moment>(GetParam()) == Moment::Reconnect) {
            client->SessionTCP()->Reconnect();
        } else if (std::get<Moment>(GetParam()) == Moment::Disconnect) {
            CloseSessions(std::get<Side>(GetParam()));
        }
        Reach(Moment::Connect, Side::Client);
    });
    ASSERT_TRUE(Until([this] { return ended; }));
    // Gives timers and late packets 100 seconds in which to touch what has been ended.
    for (int second = 0; second < 100; ++second) {
        clock.Advance(1);
        Update();
    }
}

// Makes 5 * 2 * 2 * 2 = 40 cases.
INSTANTIATE_TEST_SUITE_P(Every, Teardown,
                         testing::Combine(testing::Values(Moment::Connect, Moment::Request, Moment::Notify,
                                                          Moment::Reconnect, Moment::Disconnect),
                                          testing::Values(Side::Client, Side::Server),
                                          testing::Values(Channel::Tcp, Channel::Udp),
                                          testing::Values(Ending::CloseSessions, Ending::Destroy)));

} // namespace
} // namespace Valdrenne::Net
