/*
 * Checks how the client copes with notices, incomplete answers and broken connections, against the
 * scripted server of `GameRun`. Tests put answers into `answers_` or cut the server's sessions,
 * then read the outcome from the panels, the log and the requests that arrived. A message without
 * an answer of its own gets a bare success code.
 */
#include "game/ui/GamePage.h"
#include "game/ui/UIPanels.h"
#include "playtest/client/GameRun.h"

namespace Valdrenne::Game {
namespace {

using testing::Contains;
using testing::HasSubstr;

class ConnectionTest : public Testing::GameRun {
protected:
    /// The request behind the notice holds the clock until both have arrived.
    void Notify(std::string_view json) {
        // The newest session is used, so the client must be connected before this is called.
        fakeServer_.Sessions().back()->Notify(1, Net::MakePayload(json));
        Client::Instance->SendGetSuggestions();
        Play("wait 0.5");
    }
};

TEST_F(ConnectionTest, NoticesShowAsAToastOrABox) {
    StartInLobby();
    // An unknown key, an empty message and an unknown kind of notice must all pass without a popup
    // or a box.
    for (const char* silent : {R"({"PID": "ServerNotify", "Notify": "no_such_key"})",
                               R"({"PID": "ServerMsg", "Msg": ""})", R"({"PID": "Other"})"}) {
        Notify(silent);
        EXPECT_FALSE(UIPanels::MessagePopup.IsShow() || UIPanels::MessageBox.IsShow()) << silent;
    }
    Notify(R"({"PID": "ServerNotify", "Notify": "server_notify"})");
    EXPECT_TRUE(UIPanels::MessagePopup.IsShow() && ShowsKey("server_notify"));
    Notify(R"({"PID": "ServerMsg", "Msg": "Back at noon."})");
    EXPECT_TRUE(UIPanels::MessageBox.IsShow() && Shows("Back at noon."));
}

TEST_F(ConnectionTest, ASuccessWithoutItsRecordOrListIsAFailure) {
    StartInLobby();
    std::vector<bool> succeeded;
    const auto note = [&](const Packet::ResBaseJson& res) { succeeded.push_back(res.Succeeded()); };
    Client::Instance->SendLoadGame(1, note);
    Client::Instance->SendLevelUpgrade(1, note);
    Client::Instance->SendSaveGame(1, note);
    Play("wait 0.1");
    // In the order of sending. All three were answered with a bare `ResCode` 0: loading needs a
    // record and the upgrade a list, so they count as failed, while saving needs nothing more.
    EXPECT_THAT(succeeded, testing::ElementsAre(false, false, true));
}

TEST_F(ConnectionTest, ACutConnectionIsRestoredUnnoticed) {
    StartInLobby();
    fakeServer_.Sessions().back()->CloseSocket();
    bool answered = false;
    Client::Instance->SendSaveGame(1, [&](const Packet::ResBaseJson& res) { answered = res.Succeeded(); });
    Play("allow Socket\nwait 60");
    EXPECT_TRUE(answered);
    // The request goes out after the socket was closed and must still reach the server just once.
    EXPECT_THAT(requests_, Contains(HasSubstr("SaveGame")).Times(1));
    EXPECT_THAT(log_.Infos(), Contains("OnSessionReconnect"));
    EXPECT_FALSE(UIPanels::MessageBox.IsShow());
}

TEST_F(ConnectionTest, AServerLostForGoodLeadsBackToTheTitle) {
    StartInLobby();
    const int port = fakeServer_.Port();
    // Opens the settings page, so that there is a page to go back to, which the return to the
    // title must forget.
    Play("key Escape");
    fakeServer_.Close();
    Play("allow refused\nuntil MessageBox 200");
    EXPECT_TRUE(ShowsKey("disconnect"));

    // The same port as before, because the client still holds the old address.
    ASSERT_TRUE(fakeServer_.Start(port, Net::IPAddress::Loopback()));
    Play("tap MessageBox/OK\nuntil CI");
    EXPECT_EQ(Client::Instance->State, GameState::Title);
    EXPECT_FALSE(GamePage::Instance().HavBackPage());
    SignIn();
    Play("until Lobby");
}

TEST_F(ConnectionTest, TheBackKeyIsDeadWhileARequestWaitsAndALateAnswerDoesNoHarm) {
    // An empty answer keeps the request in `waiting_`, and while that list is not empty the
    // network hook does not report itself idle.
    answers_["Cheat"] = "";
    Start(R"({"Dev": true})");
    Play("until Lobby");
    Client::Instance->CheatMode(0);
    Play("until Wait\nkey Escape");
    EXPECT_EQ(GamePage::Instance().CurPage(), GamePageID::Lobby);

    ASSERT_EQ(waiting_.size(), 1U);
    // The list is emptied before the answer is given, so the network can count as idle again once
    // the client has handled it.
    std::exchange(waiting_, {}).front()(Net::MakePayload(R"({"ResCode": 0, "GameData": {"Gold": 7}})"));
    Play("until Title\nuntil Lobby\nkey Escape");
    // The gold comes from the late answer, so it was still taken in.
    EXPECT_EQ(Client::Instance->Gold(), 7);
    EXPECT_EQ(GamePage::Instance().CurPage(), GamePageID::Settings);
    Play("key Escape");
    EXPECT_EQ(GamePage::Instance().CurPage(), GamePageID::Lobby);
}

} // namespace
} // namespace Valdrenne::Game
