/*
 * Plays stages from entry to result over a relay that can break the connection, then compares the
 * record in the store with what the client gathered. The short tests run always; the sweep over
 * the map table is left out by default.
 */
#include "playtest/StageRun.h"

#include "common/records/GameValue.h"
#include "game/ui/UIPanels.h"

namespace Valdrenne::Playtest {

namespace {

using namespace Game;

TEST_F(StageRun, ANewcomerClearsTheFirstFloorsAndIsPaidOnceThoughTheConnectionBreaks) {
    const GameData before = Stored();
    PlayThrough(1);
    Relay().Cut();
    PlayThrough(2);
    ASSERT_EQ(Client::Instance->CurStageLevel, 3);

    Play("wait 3");
    bool lost = false;
    // The exchange lets this return true once, the first time it is asked while the wait panel is
    // up, so a single answer is lost. While the panel is hidden, `lost` stays untouched.
    Relay().LosesAnswer = [&lost] { return UIPanels::Wait.IsShow() && !std::exchange(lost, true); };
    Hero().SubHP(Hero().HP);
    Play("until StageEnd/OK\nwait 10");
    // The first connection, one after the cut and one after the lost answer.
    EXPECT_EQ(Relay().Connections(), 3);

    const GameData after = Stored();
    // IDs up to `ItemIDMoneyMax` are money and add no entry to `Items`.
    const auto isGear = [](const ItemData& item) { return item.ID > GameValue::ItemIDMoneyMax; };
    // Without this, the next check would also hold for a run that found no gold.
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
        Play("autoplay 400\nuntil StageEnd/OK");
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
        Play("wait 3");
    }
}

} // namespace

} // namespace Valdrenne::Playtest
