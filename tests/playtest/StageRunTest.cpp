#include "base/Format.h"
#include "common/records/GameValue.h"
#include "common/rules/Rules.h"
#include "game/actor/Actor.h"
#include "game/client/Client.h"
#include "game/client/Launch.h"
#include "game/stage/GamePlay.h"
#include "game/ui/UIPanels.h"
#include "playtest/Driver.h"
#include "playtest/Relay.h"
#include "server/LocalServer.h"
#include "server/Store.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

#include <sstream>

namespace Valdrenne::Playtest {

namespace {

using namespace Game;

/// The whole game with its server, played by the bot.
class StageRun : public testing::Test {
protected:
    static constexpr int Unlimited = 1000;

    StageRun() {
        auto options = Server::ServerOptions::FromConfig(data_.Path());
        options.Seed = 1;
        server_.emplace(options);
        relay_.emplace(server_->Port());
        launch_.Start(ServerAddress::Loopback(relay_->Port()));
    }

    void SetUp() override { Run("until LoginPopup\ntap LoginPopup/Guest\ntap LoginPopup/Login\nuntil Stage"); }

    void Run(std::string_view script) {
        ASSERT_THAT(driver_.Run(launch_.Runtime(), "script", script), testing::IsEmpty());
    }

    /// Lets the bot play until it has left that level, or the stage has ended.
    void PlayThrough(int level) {
        lastLevel_ = level;
        Run("autoplay 400");
    }

    void Enter(int stage, int level) {
        Client::Instance->LoadStage(stage, level, false);
        Run("wait 2.5");
    }

    /// What the server has on disk.
    GameData Stored() const {
        return Server::Store(data_.Path()).LoadPlayer(Server::AccountKey(Client::Instance->Settings.GuestID))->Data;
    }

    /// Gives the hero the top level and far more than its strength.
    void MakeStrong() const {
        Server::Store store(data_.Path());
        const Server::AccountKey account(Client::Instance->Settings.GuestID);
        Server::Player player = *store.LoadPlayer(account);
        player.Data.Exp = Rules::GetMaxExp(Tables::Instance());
        player.Data.Level = Rules::GetLevel(Tables::Instance(), player.Data.Exp);
        player.Data.Items.at(0).Values = {{.Value = ValueType::Attack, .Base = 400},
                                          {.Value = ValueType::HP, .Base = 50000}};
        store.SavePlayer(account, player);
        Client::Instance->GameData = player.Data;
    }

    static int Taken(int itemid) {
        const auto& items = Client::Instance->TakeItems;
        const auto found = std::ranges::find(items, itemid, &ItemData::ID);
        return found == items.end() ? 0 : found->Count;
    }

    static Actor& Hero() { return *GamePlay::Instance->Hero; }

    Testing::Relay& Relay() { return *relay_; }

private:
    GameHooks Hooks() {
        GameHooks hooks = GameHooks::ForGame();
        hooks.PumpNetwork = [this, pump = hooks.PumpNetwork] {
            relay_->Pump();
            return pump();
        };
        hooks.Autoplay = [this, bot = hooks.Autoplay](InputState& input) {
            return Client::Instance->CurStageLevel > lastLevel_ || bot(input);
        };
        return hooks;
    }

    Testing::TempFolder data_;
    std::ostringstream output_;
    Driver driver_{{}, Hooks(), output_};
    Launch launch_{{.DataDir = data_.Path()}, Launch::Display::Offscreen};
    std::optional<Server::LocalServer> server_;
    std::optional<Testing::Relay> relay_;
    int lastLevel_ = Unlimited;
};

TEST_F(StageRun, ANewcomerClearsTheFirstFloorsAndIsPaidOnceThoughTheConnectionBreaks) {
    const GameData before = Stored();
    PlayThrough(1);
    Relay().Cut();
    PlayThrough(2);
    ASSERT_EQ(Client::Instance->CurStageLevel, 3);

    Run("wait 3");
    bool lost = false;
    Relay().LosesAnswer = [&lost] { return UIPanels::Wait.IsShow() && !std::exchange(lost, true); };
    Hero().SubHP(Hero().HP);
    Run("until StageEnd/OK\nwait 10");
    EXPECT_EQ(Relay().Connections(), 3);

    const GameData after = Stored();
    const auto isGear = [](const ItemData& item) { return item.ID > GameValue::ItemIDMoneyMax; };
    EXPECT_GT(Taken(GameValue::ItemIDGold), 0);
    EXPECT_EQ(after.Gold, before.Gold + Taken(GameValue::ItemIDGold));
    EXPECT_EQ(after.Exp, Client::Instance->StageExp);
    EXPECT_EQ(after.Items.size(), before.Items.size() + std::ranges::count_if(Client::Instance->TakeItems, isGear));
    EXPECT_THAT(after.Stages, testing::Contains(StageData{1, 2}));
    EXPECT_EQ(Client::Instance->GameData, after);
}

TEST_F(StageRun, AStrongHeroBeatsTheLastBossAndWinsARace) {
    MakeStrong();
    for (const StageData& run : {StageData{3, 8}, StageData{GameValue::StageIDRace, 1}}) {
        Enter(run.ID, run.Level);
        Run("autoplay 400\nuntil StageEnd/OK");
        EXPECT_THAT(Stored().Stages, testing::Contains(run));
    }
}

// Too long for every check: run it with --gtest_also_run_disabled_tests after changing maps.
TEST_F(StageRun, DISABLED_AStrongHeroFinishesEveryMap) {
    MakeStrong();
    for (const TableMap::Row& map : Tables::Instance().TableMap.Values()) {
        SCOPED_TRACE(map->Map);
        Enter(map->ID, map->Level);
        PlayThrough(map->Level);
        EXPECT_TRUE(Hero().IsAlive());
        Run("wait 3");
    }
}

} // namespace

} // namespace Valdrenne::Playtest
