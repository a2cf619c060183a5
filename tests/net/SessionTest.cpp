/*
 * Tests the session core with no network under it. A recording subclass turns each outgoing packet
 * into a line of text and keeps incoming requests' replies, while the tests feed packets in by
 * hand and advance a manual clock. In the recorded lines, types 1 to 4 are request, response,
 * notify and acknowledge, and codes 3 to 5 are heartbeat, request and notify. The last test runs a
 * dispatcher on its own.
 */
#include "net/session/Session.h"

#include "base/Clock.h"
#include "base/Format.h"
#include "base/Log.h"
#include "support/Loopback.h"

#include <gmock/gmock.h>

namespace Valdrenne::Net {
namespace {

using namespace Testing;
using testing::ElementsAre;
using testing::IsEmpty;

/// The core without a transport. It writes down each packet as "pid type code value text".
class RecordingSession final : public Session {
public:
    RecordingSession() { Init(SessionOption()); }

    void Update() override { UpdateAndDispatch(); }
    // Empties the record, so each check sees only what went out since the one before.
    std::vector<std::string> TakeSent() { return std::exchange(sent_, {}); }

    // One entry for each request handed on, so the size tells how often a repeated request was
    // really handled.
    std::vector<Reply> Replies;
    int Notifies = 0;

private:
    void OnRequestProc(PacketCode, int, const Payload&, const Reply& reply) override { Replies.push_back(reply); }
    void OnNotifyProc(int, const Payload&) override { ++Notifies; }

    void SendPacket(Packet& packet) override {
        const PacketHeader& header = packet.Header;
        sent_.push_back(Format("{0} {1} {2} {3}", header.PID, header.Type, header.Code, header.Value));
        if (packet.Data) {
            sent_.back() += Format(" {0}", AsText(packet.Data));
        }
    }

    std::vector<std::string> sent_;
};

class SessionCore : public testing::Test {
protected:
    // Notes each outcome as "value text". A failed request gives 0 and null data, hence "0 null".
    void Request(bool resend = true) {
        session.SendPacketRequest(PacketCode::Request, resend, 7, nullptr, [this](int value, const Payload& data) {
            answers.push_back(Format("{0} {1}", value, data ? AsText(data) : "null"));
        });
    }

    // A single jump with a single update, however many seconds it covers.
    void Wait(double seconds) {
        clock.Advance(seconds);
        session.Update();
    }

    ManualClock clock;
    RecordingSession session;
    std::vector<std::string> answers;
};

TEST_F(SessionCore, NumbersMessagesAndKeepsThemUntilAnswered) {
    Request();
    session.HeartBeat();
    session.SendPacketNotify(PacketCode::Notify, true, 8, nullptr);
    session.SendPacketNotify(PacketCode::Notify, false, 9, nullptr);
    // The heartbeat goes out with pid 0 and uses up no number, so the notifies after request 1 get
    // 2 and 3.
    EXPECT_THAT(session.TakeSent(), ElementsAre("1 1 4 7", "0 3 3 0", "2 3 5 8", "3 3 5 9"));
    Wait(5);
    // Only packets sent with resending on come again after five seconds; notify 3 and the
    // heartbeat do not.
    EXPECT_THAT(session.TakeSent(), ElementsAre("1 1 4 7", "2 3 5 8"));

    session.OnRecvPacket(PacketOf(1, PacketType::Response, PacketCode::Request, 3, "yes"));
    session.OnRecvPacket(PacketOf(1, PacketType::Response, PacketCode::Request, 3, "again"));
    EXPECT_THAT(answers, ElementsAre("3 yes"));
    // The repeated response is acknowledged again, as the peer may have missed the first
    // acknowledgement, but the callback ran just once.
    EXPECT_THAT(session.TakeSent(), ElementsAre("1 4 4 1", "1 4 4 1"));

    // The value has to fit the kind of packet: 1 is for a response, so notify 2 stays kept until
    // an acknowledgement with 2 comes. Both ends count their own pids, so a pid alone would be
    // ambiguous.
    session.OnRecvPacket(PacketOf(2, PacketType::Acknowledge, PacketCode::Notify, 1));
    EXPECT_EQ(session.ReqPackets().size(), 1u);
    session.OnRecvPacket(PacketOf(2, PacketType::Acknowledge, PacketCode::Notify, 2));
    EXPECT_THAT(session.ReqPackets(), IsEmpty());
}

TEST_F(SessionCore, HandlesARepeatedRequestOnceUntilItsReplyIsAcknowledged) {
    const Packet request = PacketOf(5, PacketType::Request, PacketCode::Request);
    session.OnRecvPacket(request);
    session.OnRecvPacket(request);
    ASSERT_EQ(session.Replies.size(), 1u);

    // A reply may be given on another thread. It is sent only by the session's next update, so
    // nothing has gone out after the join.
    std::thread(session.Replies[0], 6, MakePayload("done")).join();
    EXPECT_THAT(session.TakeSent(), IsEmpty());
    session.Update();
    session.OnRecvPacket(request);
    Wait(5);
    // The three copies come from the update, from the repeated request and from the resend after
    // five seconds.
    EXPECT_THAT(session.TakeSent(), ElementsAre("5 2 4 6 done", "5 2 4 6 done", "5 2 4 6 done"));
    EXPECT_EQ(session.Replies.size(), 1u);

    session.OnRecvPacket(PacketOf(5, PacketType::Acknowledge, PacketCode::Request, 1));
    // The acknowledgement made the session forget pid 5, so the same packet now counts as a new
    // request.
    session.OnRecvPacket(request);
    EXPECT_EQ(session.Replies.size(), 2u);
}

TEST_F(SessionCore, AnswersPingsAndNotifiesAndIgnoresTheRest) {
    session.OnRecvPacket(PacketOf(0, PacketType::Notify, PacketCode::HeartBeat, 0));
    session.OnRecvPacket(PacketOf(4, PacketType::Notify, PacketCode::Notify));
    session.OnRecvPacket(PacketOf(4, PacketType::Notify, PacketCode::Notify));
    EXPECT_THAT(session.TakeSent(), ElementsAre("0 3 3 1", "4 4 5 2", "4 4 5 2"));

    for (const Packet& ignored : {PacketOf(0, PacketType::Notify, PacketCode::HeartBeat, 1), Packet(),
                                  PacketOf(0, PacketType::Notify, PacketCode::Notify),
                                  PacketOf(-1, PacketType::Request, PacketCode::Request)}) {
        Wait(3);
        session.OnRecvPacket(ignored);
        // Even a packet that is otherwise ignored counts as a sign of life: the time since the
        // last receipt drops from 3 back to 0.
        EXPECT_EQ(session.GetRecvTime(), 0);
    }
    EXPECT_THAT(session.TakeSent(), IsEmpty());
    EXPECT_THAT(session.Replies, IsEmpty());
    // Both copies of notify 4 reached the handler. Unlike requests, notifies are not filtered for
    // repeats.
    EXPECT_EQ(session.Notifies, 2);
}

TEST_F(SessionCore, ClosesOnTheEleventhDueTimeWhateverTheCalendarDoes) {
    Request();
    Request(false);
    for (int second = 1; second < 55; ++second) {
        // Throws the calendar a day ahead or an hour back every second; due times must follow the
        // monotonic clock alone.
        clock.ShiftCalendar(second % 2 == 0 ? 86400 : -3600);
        Wait(1);
    }
    // Two first sends, then ten resends of the first request at seconds 5, 10 and so on to 50. The
    // due time at 55 closes the session, which also fails the request that was never resent.
    EXPECT_EQ(session.TakeSent().size(), 2u + 10u);
    EXPECT_FALSE(session.IsClosed());
    Wait(1);
    EXPECT_THAT(session.TakeSent(), IsEmpty());
    EXPECT_THAT(answers, ElementsAre("0 null", "0 null"));
}

TEST_F(SessionCore, ClosesWhenItKeepsMoreThanTheLimitAndFailsLaterRequestsToo) {
    for (int i = 0; i < 100; ++i) {
        Request();
    }
    session.Update();
    EXPECT_FALSE(session.IsClosed());
    // A hundred kept packets are allowed; this one makes 101, and the next update closes the
    // session and fails them all.
    Request();
    session.Update();
    EXPECT_EQ(answers.size(), 101u);
    Request();
    session.Update();
    EXPECT_EQ(answers.size(), 102u);
}

TEST(Dispatcher, RunsTheWholeBatchDespiteAFailureAndLeavesNewWorkForTheNext) {
    std::vector<std::string> seen;
    // Log lines go into the same list as the work's own output, so the check covers the order of
    // both.
    const Log::Listener listener([&](Log::Level, std::string_view line) { seen.emplace_back(line); });
    Dispatcher dispatcher;
    dispatcher.Invoke([&] { dispatcher.Invoke([&] { seen.emplace_back("later"); }); });
    dispatcher.Invoke([] { throw std::runtime_error("broken"); });
    // Not derived from `std::exception`, so there is no message to log and the line says
    // "unknown".
    dispatcher.Invoke([] { throw 42; });
    dispatcher.Invoke([&] { seen.emplace_back("behind"); });
    dispatcher.Update();
    EXPECT_THAT(seen, ElementsAre(testing::EndsWith("broken"), testing::HasSubstr("unknown"), "behind"));
    dispatcher.Update();
    EXPECT_EQ(seen.back(), "later");
}

} // namespace
} // namespace Valdrenne::Net
