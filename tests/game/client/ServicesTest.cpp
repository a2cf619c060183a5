/*
 * Checks the client's calls to platform services against a fake phone that stands in for the game
 * service, the review flow and the system bridge at once. The fixture installs the phone in the
 * global PlatformServices, the tests call the client, and the phone's Calls list shows what got
 * through. Calls that need a sign-in or Android must leave no trace without it.
 */
#include "game/client/PlatformServices.h"
#include "support/ClientTest.h"

#include <gmock/gmock.h>

namespace Valdrenne::Game {
namespace {

using testing::ElementsAre;

/// A phone on which everything works, and which notes what it is asked.
struct Phone final : GameService, ReviewFlow, SystemBridge, BridgeObject, std::enable_shared_from_this<Phone> {
    void Activate(bool) override {}
    void SignIn(Done done) override {
        SignedIn = true;
        done(true);
    }
    bool IsSignedIn() const override { return SignedIn; }
    std::string UserID() const override { return "player"; }
    void ShowAchievements() override { Calls.emplace_back("achievements"); }
    void ShowLeaderboards() override { Calls.emplace_back("leaderboards"); }
    void ReportProgress(std::string_view id, double, Done) override { Calls.emplace_back(id); }
    void ReportScore(std::int64_t, std::string_view board, Done) override { Calls.emplace_back(board); }

    // Request and Launch share one operation, so a single Finish decides the outcome of both. The
    // name is noted at Launch alone, which tells a started review from a mere request.
    std::shared_ptr<const Operation> Request() override { return Review; }
    std::shared_ptr<const Operation> Launch() override {
        Calls.emplace_back("review");
        return Review;
    }

    // Each object asked for is the phone itself, so a chain of bridge calls ends here whatever
    // classes it names. This needs the phone to be owned by a shared_ptr.
    std::shared_ptr<BridgeObject> Create(std::string_view) override { return shared_from_this(); }
    void RunOnUiThread(std::function<void()> work) override { work(); }
    std::shared_ptr<BridgeObject> CallForObject(std::string_view, std::string_view) override {
        return shared_from_this();
    }
    // The clipboard is read back through toString; other methods get the country code.
    std::string CallForText(std::string_view method) override { return method == "toString" ? Clip : "kr"; }
    void Call(std::string_view, std::string_view text) override { Clip = text; }

    bool SignedIn = false;
    std::string Clip;
    std::shared_ptr<Operation> Review = std::make_shared<Operation>();
    std::vector<std::string> Calls;
};

class ServicesTest : public Testing::ClientTest {
protected:
    ServicesTest() { PlatformServices::Current() = {.GameService = phone_, .Review = phone_, .Bridge = phone_}; }
    ~ServicesTest() override {
        // The services and the platform are global and would otherwise leak into the next test.
        PlatformServices::Current() = {};
        Application::SetPlatform(RuntimePlatform::Linux);
    }

    std::shared_ptr<Phone> phone_ = std::make_shared<Phone>();
};

TEST_F(ServicesTest, ViewsAndReportsNeedASignIn) {
    const auto useAll = [this] {
        client_->ShowAchievements();
        client_->ShowLeaderboard();
        client_->SetAchievement("slayer", 50);
        client_->SetLeaderboard(3, "levels");
    };
    // This round comes before the sign-in, and the single set of calls expected at the end proves
    // that it did nothing.
    useAll();
    std::string id;
    client_->GoogleAuth([&](bool, const std::string& user) { id = user; });
    useAll();
    EXPECT_EQ(id, "player");
    EXPECT_THAT(phone_->Calls, ElementsAre("achievements", "leaderboards", "slayer", "levels"));
}

TEST_F(ServicesTest, AndroidsServicesWorkOnlyThere) {
    client_->Activity = phone_;
    // Finished beforehand, so that the review routine has nothing to wait for within its three
    // frames.
    phone_->Review->Finish(true);
    for (const bool android : {false, true}) {
        Application::SetPlatform(android ? RuntimePlatform::Android : RuntimePlatform::IPhone);
        std::string pasted;
        client_->StartAndroidInfo();
        client_->StartClipboardAndroid();
        client_->SetClipboardTextAndroid("copied");
        client_->GetClipboardTextAndroid([&](const std::string& text) { pasted = text; });
        client_->ShowReviewAndroid();
        RunFrames(3);
        EXPECT_EQ(client_->CountryIsoCode, android ? "kr" : "");
        EXPECT_EQ(pasted, android ? "copied" : "");
    }
    // The loop ends on Android, so now it is the failed request alone that must prevent a second
    // launch.
    phone_->Review->Finish(false);
    client_->ShowReviewAndroid();
    RunFrames(3);
    EXPECT_THAT(phone_->Calls, ElementsAre("review"));
}

} // namespace
} // namespace Valdrenne::Game
