#pragma once

#include "base/Files.h"
#include "common/NetUtil.h"
#include "common/packet/Packet.h"
#include "server/LocalServer.h"
#include "support/Loopback.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace Valdrenne::Server {

/// One connection, whose requests block until they are answered.
class Connection {
public:
    explicit Connection(int port) {
        std::optional<bool> connected;
        session_.Connect(Testing::LoopbackAt(port), [&](bool result) { connected = result; });
        Await(connected);
        EXPECT_EQ(connected, true);
    }

    Net::SessionClientTCP& Session() { return session_; }

    std::string AskText(std::string_view request) {
        std::optional<std::string> answer;
        session_.Request(1, Net::MakePayload(request),
                         [&](int, const Net::Payload& data) { answer = data ? Net::AsText(data) : ""; });
        Await(answer);
        return answer.value();
    }

    /// Sends the message with the fields given as JSON.
    template <class Message>
    typename Message::Res Ask(std::string_view fields = "{}") {
        Json request = Json::Parse(fields);
        request.Set("PID", std::string(Message::CPID));
        return NetUtil::JsonDec<typename Message::Res>(AskText(request.ToText())).value();
    }

    /// Signs in, which also fetches the record as the server has it now.
    Common::GameData SignIn(const std::string& id = "player") {
        Json fields = Json::Parse(R"({"VersionCode": "1.0.0"})");
        fields.Set("ID", id);
        return Ask<Packet::Auth>(fields.ToText()).GameData.value();
    }

    /// Plays the first floor and brings home what the `StageClear` fields say.
    Packet::StageClear::Res Earn(std::string_view fields) {
        Ask<Packet::StageStart>(R"({"StageID": 1, "StageLevel": 1})");
        return Ask<Packet::StageClear>(fields);
    }

private:
    template <class T>
    void Await(const std::optional<T>& result) {
        Testing::PumpUntil([this] { session_.Update(); }, [&] { return result.has_value(); });
    }

    Net::SessionClientTCP session_;
};

class ServerTest : public testing::Test {
protected:
    ServerOptions Options() const {
        return {.DataFolder = folder_.Path(), .AssetsFolder = Files::AssetsFolder(), .Version = "1.0.0"};
    }

    Testing::TempFolder folder_;
};

} // namespace Valdrenne::Server
