/*
 * Puts a faulty relay between a real client and a real server and checks what still gets through.
 * Over TCP the relay cuts connections, and every request must be handled and answered exactly
 * once. Over UDP it loses, doubles and delays datagrams, and each end must hear every reliable
 * notify unless one of them reports that it closed. The test loop pumps relay, client and server
 * in turn and moves a manual clock, so time runs no faster than the work. The random generators
 * have set seeds, though socket timing can still vary.
 */
#include "net/tcp/ServerTCP.h"
#include "net/tcp/SessionClientTCP.h"
#include "net/udp/ServerUDP.h"
#include "net/udp/SessionClientUDP.h"
#include "support/Loopback.h"

#include <gmock/gmock.h>

#include <random>

namespace Valdrenne::Net {
namespace {

using namespace Testing;
using testing::Each;

/// Forwards one TCP connection at a time, and cuts it at a random byte in either direction.
class CuttingRelay {
public:
    CuttingRelay(int serverPort, int cuts) : serverPort_(serverPort), cutsLeft_(cuts) {}

    int Port() const { return listener_.Port(); }
    int CutsLeft() const { return cutsLeft_; }

    void Pump() {
        // A new connection replaces the old pair, so the relay never serves two at once.
        if (RawSocket accepted = listener_.Accept()) {
            toClient_ = std::move(accepted);
            toServer_ = RawSocket::Connect(serverPort_);
            // One connection in four dies during the reconnect handshake, or just after it.
            const bool early = std::exchange(isReconnect_, true) && random_() % 4 == 0;
            // Draws how many bytes may pass: 0 to 119 for an early cut, otherwise 100 to 12099.
            // The first connection is never early, because `isReconnect_` still gives false there.
            budget_ = early ? random_() % 120 : 100 + random_() % 12'000;
        }
        Forward(toClient_, toServer_);
        Forward(toServer_, toClient_);
    }

private:
    // Passes on what has arrived as long as the budget covers it. With a budget of 30, a read of
    // 20 bytes passes and leaves 10; of a following 25 bytes only 10 get through, and both
    // connections are dropped, often in the middle of a packet.
    void Forward(const RawSocket& from, const RawSocket& to) {
        const Bytes bytes = from.Receive().value_or(Bytes());
        if (cutsLeft_ == 0 || bytes.size() <= budget_) {
            to.Send(bytes);
            // Once no cuts are left, more bytes than the budget may pass. The minimum keeps the
            // unsigned value from wrapping below 0.
            budget_ -= std::min(budget_, bytes.size());
            return;
        }
        // Has to come before the resets, since `from` and `to` refer to these same two members.
        to.Send(ByteView(bytes).first(budget_));
        toClient_ = {};
        toServer_ = {};
        --cutsLeft_;
    }

    RawSocket listener_ = RawSocket::Listen();
    RawSocket toClient_;
    RawSocket toServer_;
    std::mt19937 random_{1};
    int serverPort_;
    int cutsLeft_;
    // Bytes that may still pass before the cut, counted over both directions together.
    std::size_t budget_ = 0;
    bool isReconnect_ = false;
};

TEST(Soak, TcpHandlesAndAnswersEveryRequestOnceThroughAHundredCuts) {
    constexpr int Requests = 10'000;
    constexpr int InFlight = 16;
    // Each cut in a row costs a waiting packet a resend or two, and this is not a test of giving up.
    constexpr SessionOption Patient{.MaxResendPacket = 50};
    // Gives each request a text of its own, with a varying length: 53 becomes "53...". An answer
    // that went to the wrong request would be noticed.
    const auto textOf = [](int index) { return std::to_string(index) + std::string(index % 50, '.'); };

    ManualClock clock;
    std::vector<int> handled(Requests);
    std::vector<std::function<void()>> slowAnswers;
    ServerTCP server(Patient);
    server.OnConnect.Subscribe([&](const auto& session) {
        session->OnRequest.Subscribe([&](int index, const Payload& data, const Answer& answer) {
            ++handled.at(index);
            if (index % 7 == 0) {
                // Every seventh answer is held back with a copy of its data, to be given later by
                // the loop below.
                slowAnswers.emplace_back(std::bind_front(answer, data));
            } else {
                answer(data);
            }
        });
    });
    ASSERT_TRUE(server.Start(0, IPAddress::Loopback()));
    CuttingRelay relay(server.Port(), 100);

    std::vector<int> answered(Requests);
    int sent = 0;
    int done = 0;
    SessionClientTCP client(Patient);
    // Each answer sends the next request, which keeps sixteen in flight. It is a `std::function`
    // because the callback has to call it again by name.
    const std::function<void()> sendNext = [&] {
        const int index = sent++;
        // The index is captured by value, as it is gone when `sendNext` returns; the rest lives as
        // long as the test.
        client.Request(index, MakePayload(textOf(index)), [&, index](int, const Payload& data) {
            EXPECT_EQ(AsText(data), textOf(index));
            ++answered[index];
            ++done;
            // A closed client fails its requests, so going on would only run through all the
            // remaining ones as failures.
            if (sent < Requests && !client.IsClosed()) {
                sendNext();
            }
        });
    };
    client.Connect(LoopbackAt(relay.Port()), [&](bool) {
        while (sent < InFlight) {
            sendNext();
        }
    });

    const auto step = [&] {
        relay.Pump();
        client.Update();
        server.Update();
        if (!client.IsBusy()) {
            clock.Advance(1);
        }
        // The slow answers wait out a cut, so that takeovers find requests that are still being handled.
        if (client.IsConnected() && client.ReqPackets().size() <= slowAnswers.size()) {
            // Runs once as many answers are held as the client has requests waiting, since nothing
            // else would then move the test on. The list is swapped out first, so that the loop
            // does not walk over a vector that could grow.
            for (const auto& answer : std::exchange(slowAnswers, {})) {
                answer();
            }
        }
    };
    // Goes in stretches of 500, so a stall is reported near the count where it began. A closed
    // client ends the wait too, and the assertion after the loop catches it.
    for (int goal = 500; goal <= Requests; goal += 500) {
        ASSERT_TRUE(PumpUntil(step, [&] { return done >= goal || client.IsClosed(); })) << done;
    }
    ASSERT_FALSE(client.IsClosed());
    // With cuts left over, the run would have shown less than its name says.
    EXPECT_EQ(relay.CutsLeft(), 0);
    EXPECT_THAT(handled, Each(1));
    EXPECT_THAT(answered, Each(1));
}

/// Forwards datagrams between one client and the server. Once faulty, it loses a quarter of them, doubles a quarter
/// and holds each back for up to a second.
class LossyRelay {
public:
    LossyRelay(int serverPort, unsigned seed) : random_(seed), serverPort_(serverPort) {}

    int Port() const { return socket_.Port(); }

    // Reads all that has arrived, then sends what is due. Without faults the delay is 0, so a
    // datagram leaves in the same call that read it.
    void Pump() {
        int sender = 0;
        for (Bytes bytes; !(bytes = socket_.Receive(&sender).value()).empty();) {
            // Whoever is not the server is the client. Its port is learned from its own datagrams,
            // which come before the server has anyone to answer.
            if (sender != serverPort_) {
                clientPort_ = sender;
            }
            // One draw in four gives no copy, two give one and the last gives two. Each copy then
            // draws its own delay, so datagrams also overtake one another.
            constexpr int CopiesByDraw[]{0, 1, 1, 2};
            for (int copies = IsFaulty ? CopiesByDraw[random_() % 4] : 1; copies > 0; --copies) {
                const std::int64_t delay = IsFaulty ? random_() % Clock::TicksPerSecond : 0;
                held_.emplace(Clock::Monotonic() + delay,
                              Datagram{sender == serverPort_ ? clientPort_ : serverPort_, bytes});
            }
        }
        while (!held_.empty() && held_.begin()->first <= Clock::Monotonic()) {
            const Datagram due = held_.extract(held_.begin()).mapped();
            socket_.SendTo(due.Port, due.Content);
        }
    }

    bool IsFaulty = false;

private:
    struct Datagram {
        int Port;
        Bytes Content;
    };

    RawSocket socket_ = RawSocket::Bind(SOCK_DGRAM);
    // Sorted by due time. A multimap, because two datagrams may fall due on the same tick and both
    // must be kept.
    std::multimap<std::int64_t, Datagram> held_;
    std::mt19937 random_;
    int serverPort_;
    int clientPort_ = 0;
};

/// What one end of the UDP soak has done and seen.
struct Ledger {
    template <class SessionType>
    void Follow(SessionType& session) {
        session.OnNotify.Subscribe([this](int index, const Payload&) { Heard.insert(index); });
        session.OnDisconnect.Subscribe([this] { ++Disconnects; });
    }

    int Sent = 0;
    // A set, because a doubled notify reaches the handler twice and should count once.
    std::set<int> Heard;
    int Disconnects = 0;
};

TEST(Soak, UdpDeliversEveryReliableNotifyOrSaysThatItClosed) {
    constexpr int Notifies = 200;
    int completed = 0;
    for (unsigned seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE(seed);
        ManualClock clock;
        // Both ledgers come before the server and the client, whose handlers point into them, so
        // they are destroyed later.
        Ledger near;
        Ledger far;
        ServerUDP server;
        std::shared_ptr<SessionServerUDP> session;
        server.OnConnect.Subscribe([&](const auto& connected) { far.Follow(*(session = connected)); });
        ASSERT_TRUE(server.Start(0, IPAddress::Loopback()));
        LossyRelay relay(server.Port(), seed);
        SessionClientUDP client;
        near.Follow(client);
        // The faults begin only when the client is connected, so the handshake itself is never
        // disturbed.
        client.Connect(LoopbackAt(relay.Port()), [&](bool connected) { relay.IsFaulty = connected; });

        const auto update = [&] {
            relay.Pump();
            client.Update();
            server.Update();
        };
        ASSERT_TRUE(PumpUntil(update, [&] { return relay.IsFaulty; }));

        // Sends at most one notify per call and holds off at 50 waiting ones, since a session
        // closes when it keeps too many. It gives true once all 200 are sent and none waits for
        // its acknowledgement.
        const auto feed = [](SessionUDP& sender, Ledger& ledger) {
            if (ledger.Sent < Notifies && sender.ReqPackets().size() < 50) {
                sender.Notify(ledger.Sent++, MakePayload("notify"), true);
            }
            return ledger.Sent == Notifies && sender.ReqPackets().empty();
        };
        const auto step = [&] {
            clock.Advance(0.1);
            update();
            std::this_thread::sleep_for(std::chrono::microseconds(200)); // Lets the I/O thread keep up.
        };
        ASSERT_TRUE(PumpUntil(step, [&] {
            // Evaluated on its own line, so that both ends are fed at every step. Joined directly
            // by `&&`, the far end would get nothing until the near one was done.
            const bool nearIsDone = feed(client, near);
            return feed(*session, far) && nearIsDone;
        }));
        update();

        EXPECT_EQ(near.Disconnects, client.IsClosed() ? 1 : 0);
        EXPECT_EQ(far.Disconnects, session->IsClosed() ? 1 : 0);
        // Completeness is asked only of runs in which neither end closed; the checks above cover
        // the others.
        if (near.Disconnects + far.Disconnects == 0) {
            EXPECT_EQ(std::ssize(near.Heard), Notifies);
            EXPECT_EQ(std::ssize(far.Heard), Notifies);
            ++completed;
        }
    }
    // If all six seeds ended in a close, the checks for completeness would never have run.
    EXPECT_GT(completed, 0) << "closing is meant to be the exception";
}

} // namespace
} // namespace Valdrenne::Net
