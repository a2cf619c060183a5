/*
 * Sends JSON requests, replies and notifies between a client and a server in one process, over
 * real loopback sockets, and checks host parsing and lookup separately. A request leaves the
 * client, reaches `respond` through the server's OnRequest handler, and the text it returns
 * travels back as the answer. Both ends move forward through Until, so a test that expects traffic
 * has to pump before it looks at the result. Tests replace `respond` to change what the server
 * says, and read the captured log to see what was recorded.
 */
#include "common/NetUtil.h"

#include "common/packet/Packet.h"
#include "net/pair/Server.h"
#include "support/LogCapture.h"
#include "support/Loopback.h"

#include <gmock/gmock.h>

namespace Valdrenne::NetUtil {
namespace {

using namespace Testing;
using Common::Result;
using Packet::ItemUpgrade;
using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;

/// A connected client pair, and a server that answers with whatever `respond` gives.
class JsonLayer : public testing::Test {
protected:
    void SetUp() override {
        server.OnConnect.Subscribe([this](const auto& pair) {
            // The JSON request helpers must send under the number 1. `respond` is looked up when a
            // request arrives, so a test can replace it after the connection is made.
            pair->OnRequest.Subscribe([this](int value, const Net::Payload& data, const Net::Answer& answer) {
                EXPECT_EQ(value, 1);
                answer(Net::MakePayload(respond(Net::AsText(data))));
            });
        });
        // The temporary socket is gone at the end of this statement and leaves a port number that
        // was free a moment ago. Both ends need the UDP port beforehand, while the TCP port is
        // read back from the started server.
        const int udpPort = RawSocket::Bind(SOCK_DGRAM).Port();
        ASSERT_TRUE(server.Start(0, udpPort, Net::IPAddress::Loopback()));
        bool connected = false;
        client.Connect("127.0.0.1", server.ServerTCP()->Port(), udpPort, [&](bool result) { connected = result; });
        ASSERT_TRUE(Until([&] { return connected; }));
    }

    // LogLevel outlives the fixture, so a level raised by one test would otherwise silence the
    // tests after it.
    void TearDown() override { LogLevel = Common::LogLevel::Default; }

    // Both ends are stepped in turn, because an answer has to pass through the server before the
    // client can deliver it.
    bool Until(const std::function<bool()>& done) {
        const auto step = [this] {
            client.Update();
            server.Update();
        };
        return PumpUntil(step, done);
    }

    // Makes an asynchronous request look like a plain call. If no answer came while pumping,
    // value() throws and the test fails there.
    template <class Req>
    Packet::ResFor<Req> Ask(const Req& req, bool overUdp = false) {
        std::optional<Packet::ResFor<Req>> answer;
        const auto keep = [&](const auto& res) { answer = res; };
        overUdp ? RequestJsonUDP(&client, req, keep) : RequestJsonTCP(&client, req, keep);
        Until([&] { return answer.has_value(); });
        return answer.value();
    }

    // The default server answers with ten times the ItemUID, so 7 gives Gold 70. "srv" is the name
    // that marks the server's own log lines.
    std::function<std::string(std::string_view)> respond = [](std::string_view text) {
        return PacketProcJson<ItemUpgrade::Req>(
            "srv", text, [](const ItemUpgrade::Req& req) { return ItemUpgrade::Res{.Gold = req.ItemUID * 10}; });
    };
    Net::Server server;
    Net::SessionClient client;
    LogCapture log;
};

// One exchange gives four lines in a fixed order: client sends, server receives, server replies,
// client receives.
TEST_F(JsonLayer, ARequestIsLoggedAtBothEndsUnlessTheLevelIsRaised) {
    EXPECT_EQ(Ask(ItemUpgrade::Req{.ItemUID = 7}).Gold, 70);
    EXPECT_THAT(log.Infos(), ElementsAre(EndsWith(R"(] ItemUpgrade -> {"PID":"ItemUpgrade","ItemUID":7})"),
                                         EndsWith(R"(] srv ItemUpgrade <- {"PID":"ItemUpgrade","ItemUID":7})"),
                                         EndsWith(R"(] srv ItemUpgrade -> {"ResCode":0,"Gold":70})"),
                                         EndsWith(R"(] ItemUpgrade <- {"ResCode":0,"Gold":70})")));
    log.Clear();
    // At Level3 the whole UDP exchange stays out of the log. The Level2 call may not even build
    // its text, since the lambda would throw; the Level3 call alone gets through.
    LogLevel = Common::LogLevel::Level3;
    EXPECT_EQ(Ask(ItemUpgrade::Req{.ItemUID = 8}, true).Gold, 80);
    ShowLog([]() -> std::string { throw std::logic_error("built"); }, Common::LogLevel::Level2);
    ShowLog(Result::NotEnough, Common::LogLevel::Level3);
    EXPECT_THAT(log.Infos(), ElementsAre(EndsWith("] NotEnough")));
}

TEST_F(JsonLayer, AnAnswerThatIsEmptyUndecodableOrNeverComesIsANetworkError) {
    // The number is how many error lines are expected. Empty text and null count as no answer and
    // log none, while broken JSON, a wrong shape and a wrong member type log one. In the last case
    // Gold 5 is readable, yet the result must have Gold 0, so no half-read answer gets out.
    const std::pair<const char*, int> cases[]{
        {"", 0}, {"null", 0}, {"{", 1}, {"[]", 1}, {R"({"Gold":5,"ResCode":{}})", 1}};
    for (const auto& [text, errors] : cases) {
        log.Clear();
        respond = [text](std::string_view) { return text; };
        const ItemUpgrade::Res res = Ask(ItemUpgrade::Req());
        EXPECT_EQ(std::pair(res.ResCode, res.Gold), std::pair(Result::ErrorNetwork, 0)) << text;
        EXPECT_EQ(std::ssize(log.Errors()), errors) << text;
    }
    // The connection closes while the server is still answering, so "{}" does not count as the
    // reply. The caller still gets a result, logged with ErrorNetwork as 1.
    respond = [this](std::string_view) {
        client.SessionTCP()->Close();
        return "{}";
    };
    EXPECT_EQ(Ask(ItemUpgrade::Req()).ResCode, Result::ErrorNetwork);
    EXPECT_THAT(log.Infos().back(), EndsWith(R"(ItemUpgrade <- {"ResCode":1})"));
}

TEST_F(JsonLayer, TheCredentialReachesTheServerButNoLog) {
    std::vector<std::string> received;
    respond = [&](std::string_view text) {
        // All three sign-in requests are read here as Auth::Req, which works because they share
        // the ID member.
        return PacketProcJson<Packet::Auth::Req>("", text, [&](const Packet::Auth::Req& req) {
            received.push_back(req.ID);
            return Packet::Auth::Res();
        });
    };
    Ask(Packet::Auth::Req{.VersionCode = "1.0", .ID = "secret"});
    Ask(Packet::AuthGoogle::Req{.ID = "secret"});
    Ask(Packet::AuthApple::Req{.ID = "secret"});
    // Called directly, without the network. The name is in lower case and partly escaped but still
    // means ID, so hiding it cannot depend on how it is spelled.
    respond(R"({ "pid": "Auth", "\u0069d" : "secret" })");
    EXPECT_EQ(respond(R"({"PID":"Auth","ID":"secret)"), ErrorPacket());

    // Four are three requests and one direct call; the text that was cut short does not reach the
    // handler.
    EXPECT_EQ(received, std::vector<std::string>(4, "secret"));
    EXPECT_THAT(log.Infos().at(0), EndsWith(R"(Auth -> {"PID":"Auth","VersionCode":"1.0","ID":"***"})"));
    EXPECT_THAT(log.Infos(), Not(Contains(HasSubstr("secret"))));
    EXPECT_THAT(log.Errors(), ElementsAre(Not(HasSubstr("secret"))));
}

TEST_F(JsonLayer, NotifiesTravelBothWaysOnBothChannels) {
    using Message = Packet::ServerMsg::Not;
    std::vector<std::string> heard;
    const auto hear = [&](int, const Net::Payload& data) {
        PacketProcJson<Message>("", Net::AsText(data), [&](const Message& notify) { heard.push_back(notify.Msg); });
    };
    Net::SessionServer* pair = server.Sessions().at(0).get();
    // The server side has no UDP half before Attach, so this notify is dropped without a log line.
    // Attaching the second session supplies that half.
    NotifyJsonUDP(pair, Message{.Msg = "no such half yet"}, true);
    EXPECT_THAT(log.Infos(), IsEmpty());
    pair->Attach(server.Sessions().at(1).get());
    pair->OnNotify.Subscribe(hear);
    client.OnNotify.Subscribe(hear);

    // A null payload must add neither an entry nor an error, which is why six are heard from seven
    // sends.
    NotifyTCP(&client, 1, nullptr);
    NotifyTCP(&client, 1, Net::MakePayload(R"({"Msg":"raw tcp"})"));
    NotifyUDP(pair, 1, Net::MakePayload(R"({"Msg":"raw udp"})"), false);
    NotifyJsonTCP(&client, Message{.Msg = "a"});
    NotifyJsonUDP(&client, Message{.Msg = "b"}, true);
    NotifyJsonTCP(pair, Message{.Msg = "c"});
    NotifyJsonUDP(pair, Message{.Msg = "d"}, false);
    ASSERT_TRUE(Until([&] { return heard.size() == 6; }));
    // TCP and UDP keep no order between each other, so the comparison ignores it.
    EXPECT_THAT(heard, testing::UnorderedElementsAre("raw tcp", "raw udp", "a", "b", "c", "d"));
    // The two spaces come from the empty name given to PacketProcJson, which is still followed by
    // its separator.
    EXPECT_THAT(log.Infos(), Contains(EndsWith(R"(]  ServerMsg <- {"PID":"ServerMsg","Msg":"c"})")));
    EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST(NetUtil, NothingHappensWithoutASessionOrAHandler) {
    const LogCapture log;
    RequestJsonTCP(nullptr, ItemUpgrade::Req(), [](const ItemUpgrade::Res&) { FAIL(); });
    EXPECT_EQ(PacketProcJson<ItemUpgrade::Req>("", "{}", nullptr), "");
    EXPECT_THAT(log.Infos(), IsEmpty());
}

TEST(NetUtil, SplitsAndResolvesHosts) {
    // Text is split at a colon only if it has exactly one; otherwise it is all host and the port
    // keeps its earlier value, here -1. A port that is empty, too large or not all digits becomes
    // 0, while the host is still taken.
    const std::tuple<const char*, const char*, int> cases[]{
        {"host:443", "host", 443}, {"host", "host", -1}, {"a:1:2", "a:1:2", -1},
        {"host:4x", "host", 0},    {"host:", "host", 0}, {"host:99999999999", "host", 0},
    };
    for (const auto& [text, expectedHost, expectedPort] : cases) {
        std::string host;
        int port = -1;
        ParseHostString(text, host, port);
        EXPECT_EQ(std::pair(host, port), std::pair(std::string(expectedHost), expectedPort)) << text;
    }
    EXPECT_EQ(GetIPHostName("localhost"), Net::IPAddress::Loopback());
    EXPECT_EQ(GetIPHostName("::1"), std::nullopt);
    EXPECT_EQ(GetIPHostName(""), std::nullopt);
}

} // namespace
} // namespace Valdrenne::NetUtil
