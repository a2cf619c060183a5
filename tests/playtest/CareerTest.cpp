// A new player's way through the game. VALDRENNE_CAREER=SEED switches on the whole of it.

#include "base/Format.h"
#include "base/Text.h"
#include "common/records/GameValue.h"
#include "game/ui/UIPanels.h"
#include "game/ui/pages/UIWorld.h"
#include "playtest/Shopper.h"
#include "playtest/StageRun.h"

#include <iostream>

namespace Valdrenne::Playtest {
namespace {

using namespace Game;

std::optional<int> WholeCareerSeed() {
    const char* text = std::getenv("VALDRENNE_CAREER");
    return text ? Text::ParseNumber<int>(text) : std::nullopt;
}

class Career : public StageRun {
protected:
    /// A stage that takes more runs than this is a grind.
    static constexpr int MostRuns = 8;

    Career() : StageRun(WholeCareerSeed().value_or(1)) { Log::SetConsoleLevel(Log::Level::Error); }

    static const TableStage::Data& Stage(int id) { return *Tables::Instance().TableStage.Get(id); }
    static int Cleared(int stage) { return Client::Instance->GetStageData(stage)->Level; }
    static bool IsDone(int stage) { return Cleared(stage) == Stage(stage).MapCount; }

    /// From the lobby. The later start is taken only when the last floors are all that is left.
    void EnterStage(int stage) {
        const UIWorld& world = *UIPanels::World.GetComponent<UIWorld>();
        while (world.SelectStageID != stage && !HasFailure()) {
            const int before = world.SelectStageID;
            Play(Format("tap World/{0}\nwait 1.5", before < stage ? "Next" : "Previous"));
            ASSERT_NE(world.SelectStageID, before);
        }
        Play("tap World/Enter\nwait 0.5");
        if (UIPanels::MessageBox.IsShow()) {
            Play(Format("tap MessageBox/{0}", Cleared(stage) >= Stage(stage).MapCount - 2 ? "Yes" : "No"));
        }
        Play("until Stage");
    }

    void EnterRace() { Play("tap Lobby/Race\nuntil Race/Enter\nwait 0.2\ntap Race/Enter\nuntil Stage"); }

    /// Plays the run that has begun to its end, reports it, and spends what it brought.
    void FinishRun() {
        const Client& client = *Client::Instance;
        const float start = GameTime::RealNow();
        ASSERT_NO_FATAL_FAILURE(Play("autoplay\nuntil StageEnd/OK"));
        std::cout << Format("Stage {0}, floor {1}: {2:0}% HP after {3:0} s. ", client.CurStageData->ID,
                            client.CurStageLevel, Hero().HPPercent() * 100, GameTime::RealNow() - start);
        ASSERT_NO_FATAL_FAILURE(Play("tap StageEnd/OK\nuntil World/Enter\nwait 1.5"));
        shopper_.SpendEverything();
        const ActorStatus hero = Client::Instance->GetHeroActorStatus();
        std::cout << Format("Now level {0}, HP {1:0}, attack {2:0}, defence {3:0}; {4} gold and {5} gems left.",
                            client.Level(), hero.HP, hero.Attack, hero.Defense, client.Gold(), client.Gem())
                  << std::endl;
    }

    /// Gives the number of runs, counting those on the stage before it that the hero's level called for.
    int ClearStage(int stage) {
        int runs = 0;
        for (; !IsDone(stage) && runs < MostRuns && !HasFailure(); ++runs) {
            EnterStage(Client::Instance->Level() >= Stage(stage).Level ? stage : stage - 1);
            FinishRun();
        }
        EXPECT_TRUE(IsDone(stage)) << "stage " << stage;
        return runs;
    }

    /// Races until one is lost; tells whether none is left.
    bool RaceOn() {
        while (!IsDone(GameValue::StageIDRace) && !HasFailure()) {
            const int before = Cleared(GameValue::StageIDRace);
            EnterRace();
            FinishRun();
            if (Cleared(GameValue::StageIDRace) == before) {
                return false;
            }
        }
        return true;
    }

    /// The pages keep the client's copy up to date by themselves, so the two could drift apart.
    void ExpectTheServerAgrees() const {
        const GameData& shown = Client::Instance->GameData;
        const GameData stored = Stored();
        EXPECT_EQ(stored.Exp, shown.Exp);
        EXPECT_EQ(stored.Gold, shown.Gold);
        EXPECT_EQ(stored.Gem, shown.Gem);
        EXPECT_THAT(stored.Items, testing::UnorderedElementsAreArray(shown.Items));
        EXPECT_THAT(stored.Skills, testing::IsSubsetOf(shown.Skills));
        EXPECT_THAT(stored.Status, testing::IsSubsetOf(shown.Status));
    }

private:
    Shopper shopper_{[this](std::string_view script) { Play(script); }};
};

TEST_F(Career, TheFirstLootMakesAStrongerHeroWhoWinsARace) {
    const ActorStatus newcomer = Client::Instance->GetHeroActorStatus();
    PlayThrough(2);
    Play("wait 3");
    Hero().SubHP(Hero().HP);
    ASSERT_NO_FATAL_FAILURE(FinishRun());

    const ActorStatus hero = Client::Instance->GetHeroActorStatus();
    EXPECT_GT(hero.HP, newcomer.HP);
    EXPECT_GT(hero.Attack, newcomer.Attack);

    EnterRace();
    FinishRun();
    EXPECT_EQ(Cleared(GameValue::StageIDRace), 1);
    ExpectTheServerAgrees();
}

TEST_F(Career, EveryStageAndRaceCanBeWonButNotForFree) {
    if (!WholeCareerSeed()) {
        GTEST_SKIP() << "Takes minutes: set VALDRENNE_CAREER to a seed.";
    }
    constexpr int LastStage = 3;
    constexpr int FewestRunsInAll = 2 * LastStage;

    // A device's first start leads straight into the dungeon.
    FinishRun();
    int runs = 1;
    for (int stage = GameValue::StageIDFirst; stage <= LastStage && !HasFailure(); ++stage) {
        runs += ClearStage(stage);
        RaceOn();
    }
    for (int tries = 0; tries < MostRuns && !RaceOn(); ++tries) {
        EnterStage(LastStage);
        FinishRun();
    }
    EXPECT_TRUE(IsDone(GameValue::StageIDRace));
    EXPECT_GE(runs, FewestRunsInAll);
    ExpectTheServerAgrees();
}

} // namespace
} // namespace Valdrenne::Playtest
