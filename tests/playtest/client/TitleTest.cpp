/*
 * Follows the way from the title screen to the lobby or the first stage, and each way it can fail.
 * Tests shape the outcome before signing in, through the config, the `Auth` answer, the platform's
 * sign-in, the server address or the server table. Failures to sign in on the platform or to
 * connect end in a box that quits; refusals by the server leave the client at the title.
 */
#include "game/client/PlatformServices.h"
#include "game/ui/UIPanels.h"
#include "playtest/client/GameRun.h"
#include "support/Loopback.h"

namespace Valdrenne::Game {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

class TitleTest : public Testing::GameRun {
protected:
    // The box must come first and the quitting only with OK, so the player gets to read the
    // reason. The wait panel has to be gone by then.
    void ExpectBoxThenQuit(std::string_view key) {
        Play("until MessageBox");
        EXPECT_TRUE(ShowsKey(key));
        EXPECT_FALSE(UIPanels::Wait.IsShow());
        EXPECT_FALSE(Application::IsQuitting());
        Play("tap MessageBox/OK");
        EXPECT_TRUE(Application::IsQuitting());
    }
};

TEST_F(TitleTest, AGuestReachesTheLobbyWithoutHisIDInTheLog) {
    StartInLobby();
    EXPECT_EQ(Client::Instance->State, GameState::Lobby);
    EXPECT_EQ(Client::Instance->Gold(), 1234);
    // Exactly these two requests in this order; the first is the sign-in, which carries the guest
    // ID from the settings file.
    EXPECT_THAT(requests_, testing::ElementsAre(HasSubstr("guest-secret"), HasSubstr("GetSuggestions")));
    EXPECT_THAT(log_.Infos(), Not(Contains(HasSubstr("guest-secret"))));
}

TEST_F(TitleTest, ANewDeviceGoesStraightToTheFirstStageWhereTheBackKeyAsksToLeave) {
    // The fixture has already written settings for a known guest; without the file the device
    // counts as new.
    std::filesystem::remove(data_.Path() / "Settings.dat");
    answers_["Auth"] =
        R"({"ResCode": 0, "GameData": {"Status": [{"ID": 1}, {"ID": 2}, {"ID": 3}, {"ID": 4}, {"ID": 5}]}})";
    Start();
    SignIn();
    Play("wait 5\nkey Escape\nuntil MessageBox");
    EXPECT_EQ(Client::Instance->State, GameState::Stage);
    EXPECT_TRUE(ShowsKey("gooutmsg"));
    EXPECT_THAT(requests_, Contains(HasSubstr(R"("StageID":1,"StageLevel":1)")));

    // Loading from the file again shows that the end of the beginner's state was saved and not
    // just set in memory.
    Client::Instance->LoadSettings();
    EXPECT_FALSE(Client::Instance->IsBeginner());
}

TEST_F(TitleTest, ADeveloperBuildSignsInByItself) {
    Start(R"({"Dev": true, "DevLoginID": "tester"})");
    // The login popup is never tapped: the configured ID is sent without it.
    Play("until Dev\nuntil Lobby");
    EXPECT_THAT(requests_, Contains(HasSubstr("tester")));
}

TEST_F(TitleTest, AFailedPlatformSignInQuits) {
    Application::SetPlatform(RuntimePlatform::IPhone);
    // Answers at once, within the call, in place of the real sign-in. The empty ID goes with the
    // failure.
    PlatformServices::Current().AppleSignIn = [](const Client::SignInHandler& done) { done(false, ""); };
    Start();
    SignIn();
    ExpectBoxThenQuit("socialloginfailed");
}

TEST_F(TitleTest, AnAppleSignInKeepsItsIDOutOfTheLog) {
    Application::SetPlatform(RuntimePlatform::IPhone);
    PlatformServices::Current().AppleSignIn = [](const Client::SignInHandler& done) { done(true, "apple-secret"); };
    StartInLobby();
    EXPECT_THAT(requests_, Contains(HasSubstr("apple-secret")));
    EXPECT_THAT(log_.Infos(), Not(Contains(HasSubstr("apple-secret"))));
}

TEST_F(TitleTest, ARefusedConnectionQuits) {
    // Holds a port without listening on it, so the connection is refused and nobody else can take
    // the port meanwhile. It has to live until the end of the test.
    const Testing::RawSocket deaf = Testing::RawSocket::Bind(SOCK_STREAM);
    address_ = ServerAddress::Loopback(deaf.Port());
    Start();
    // `Play` needs a started game, so this cannot come before `Start`, yet it must precede the
    // sign-in that causes the error.
    Play("allow refused");
    SignIn();
    ExpectBoxThenQuit("connectfailed");
}

TEST_F(TitleTest, AMissingServerRowQuits) {
    // Without an address the game has to look the server up in its table.
    address_.reset();
    Start(R"({"LocalServer": false, "Server": 1})");
    Play("until LoginPopup");
    // Cleared only when the popup is up, so that the sign-in finds the table empty.
    Tables::Instance().TableServer.Clear();
    SignIn();
    ExpectBoxThenQuit("connectfailed");
}

TEST_F(TitleTest, TheServerRowSaysWhereToConnect) {
    address_.reset();
    Start(R"({"LocalServer": false, "Server": 1})");
    Play("until LoginPopup");
    // Row 101 is the one that `"Server": 1` leads to. The port is put in at run time because the
    // fake server takes whichever is free.
    Tables::Instance().TableServer.Load(R"([{"ID": 101, "Address": "localhost", "Port": )" +
                                        std::to_string(fakeServer_.Port()) + "}]");
    SignIn();
    Play("until Lobby");
}

TEST_F(TitleTest, AnOldVersionIsSentToTheStore) {
    answers_["Auth"] = R"({"ResCode": 7})";
    Start(R"({"MarketURL": "https://store.invalid/valdrenne"})");
    SignIn();
    Play("until MessageBox\ntap MessageBox/OK\nwait 5\nuntil Title");
    // Read after OK was tapped and five seconds have passed: the message still stands at the
    // title.
    EXPECT_TRUE(ShowsKey("InvalidVersion"));
    EXPECT_THAT(log_.Infos(), Contains(HasSubstr("https://store.invalid/valdrenne")));
}

TEST_F(TitleTest, ARefusalOrAnAnswerWithoutARecordLeavesTheTitle) {
    Start();
    // The first answer refuses but carries a record, the second succeeds without one. Neither may
    // let the player in, and the 5 gold of the refusal must not be taken over.
    for (const char* answer : {R"({"ResCode": 14, "GameData": {"Gold": 5}})", R"({"ResCode": 0})"}) {
        answers_["Auth"] = answer;
        SignIn();
        Play("wait 5");
        EXPECT_TRUE(ShowsKey("AuthFailed")) << answer;
        EXPECT_FALSE(UIPanels::Wait.IsShow());
        EXPECT_EQ(Client::Instance->Gold(), 0);
        // Starts the title afresh, so the next round finds the login popup again.
        Client::Instance->LoadTitle();
    }
}

TEST_F(TitleTest, TheBackKeyAsksBeforeQuittingButNotDuringTheLoginChoice) {
    // A refusal keeps the client at the title once the login choice is over.
    answers_["Auth"] = R"({"ResCode": 2})";
    Start();
    Play("until LoginPopup\nkey Escape\nwait 1");
    EXPECT_FALSE(UIPanels::MessageBox.IsShow());

    SignIn();
    // The first press opens the question and the second closes it again, without quitting.
    Play("wait 2\nkey Escape\nuntil MessageBox\nkey Escape\nwait 1");
    EXPECT_FALSE(UIPanels::MessageBox.IsShow());
    EXPECT_FALSE(Application::IsQuitting());
    Play("key Escape\nuntil MessageBox\ntap MessageBox/Yes");
    EXPECT_TRUE(Application::IsQuitting());
}

} // namespace
} // namespace Valdrenne::Game
