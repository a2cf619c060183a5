/*
 * Plays whole floors of the test map and checks the rules that bind rooms, doors, bosses, exits,
 * the camera and the end panel together. Each case moves the hero with GoTo so the triggers notice
 * him, kills actors through their HP, lets time run and then reads the state of the stage. Calls
 * to Enter or AwaitLevel replace the floor, so heroes and stage objects are looked up again after
 * them.
 */
#include "game/stage/OnTestMap.h"

#include "game/camera/CameraObstacle.h"
#include "game/camera/GameCamera.h"
#include "game/stage/Door.h"
#include "game/stage/DropItem.h"
#include "game/stage/TriggerRoom.h"
#include "game/ui/UIMessageBox.h"
#include "game/ui/UIPanels.h"
#include "game/ui/stage/UIStageEnd.h"

namespace Valdrenne::Game {

namespace {

using Level = OnTestMap;
using enum TriggerRoom::RoomState;

TEST_F(Level, ARoomLocksUntilItsLastMonsterDies) {
    const auto& room = Find<TriggerRoom>("Room");
    const auto& door = Find<Door>("RoomEntrance");
    ASSERT_EQ(room.Enemy.size(), RandomMonsters);
    // This spot is just outside the room, so its monsters stay asleep and the door stays open.
    GoTo({0, 0, 8.5f});
    const Vector3 asleepAt = room.Enemy[0]->Pos();
    RunSeconds(2);
    EXPECT_THAT(room.Enemy[0]->Pos(), Testing::IsNear(asleepAt, 0.05f));
    EXPECT_TRUE(door.DoOpen);

    GoTo(InRoom);
    EXPECT_EQ(room.State, Fighting);
    RunSeconds(1.5);
    EXPECT_GT(Distance(room.Enemy[0]->Pos(), asleepAt), 0.5f);
    Kill(*room.Enemy[0]);
    Kill(*room.Enemy[1]);
    // From z 11.5 an open door would let a move of -6 reach 5.5. Stopping beyond 8 shows that two
    // kills out of three keep the room locked.
    Hero().SetPos(InRoom);
    Hero().MovePos({0, 0, -6});
    EXPECT_GT(Hero().Pos().z, 8) << "The door let him out.";

    Kill(*room.Enemy[2]);
    // The room needs frames to notice the last death and change its state before it is read.
    RunFrames(2);
    EXPECT_EQ(room.State, Cleared);
    EXPECT_EQ(Client::Instance->KillMonster, RandomMonsters);
    Hero().MovePos({0, 0, -3});
    EXPECT_LT(Hero().Pos().z, 8);
}

TEST_F(Level, ATripwireSpawnsOnlyOnce) {
    GoTo({0, 0, 28});
    const std::size_t before = Actor::Actors.size();
    // Starting from 28, the hero crosses the wire going in, coming back and going in again, yet
    // the actor count may grow by one only.
    for (const float z : {32.0f, 28.0f, 32.0f}) {
        GoTo({0, 0, z});
    }
    EXPECT_EQ(Actor::Actors.size(), before + 1);
}

TEST_F(Level, ABossIsIntroducedAndDiesInSlowMotion) {
    GoTo({0, 0, 28});
    GoTo(InLair);
    // The boss is fetched after the hero has entered, and at() throws if the lair has not filled
    // its list by then.
    Actor& boss = *Find<TriggerRoom>("Lair").Enemy.at(0);
    // Three seconds in, the introduction still holds both fighters and the camera hangs at a fixed
    // offset from the boss. After 4.1 more it must have let go of them.
    RunSeconds(3);
    EXPECT_TRUE(Hero().IsStop && boss.IsStop);
    EXPECT_THAT(GameCamera::Instance->Object()->Position(), Testing::IsNear(boss.Pos() + Vector3{-5, 9, -5}, 0.1f));
    RunSeconds(4.1);
    EXPECT_FALSE(Hero().IsStop || boss.IsStop);
    EXPECT_EQ(Play().BossHPGauge(), 1);

    Kill(boss);
    // Slow motion is still on one second after the kill and must be over by 3.2 seconds.
    RunSeconds(1);
    EXPECT_FLOAT_EQ(GameTime::Scale(), 0.1f);
    EXPECT_THAT(Scene::FindComponents<DropItem>().size(), testing::AllOf(testing::Ge(10u), testing::Lt(20u)));
    RunSeconds(2.2);
    EXPECT_EQ(GameTime::Scale(), 1);
}

TEST_F(Level, TheExitCarriesHPOnAndDyingBehindItEndsNothing) {
    Hero().SubHP(30);
    // Copied as a number, because the hero it is read from is replaced on the next floor.
    const float hp = Hero().HP;
    GoTo(AtExit);
    EXPECT_FALSE(Play().Playing());
    // He dies while the next floor is on its way. The stage must not end, and the HP he had at the
    // exit is what he arrives with.
    Kill(Hero());
    RunFrames(2);
    EXPECT_FALSE(UIPanels::StageEnd.IsShow());

    AwaitLevel();
    EXPECT_EQ(Client::Instance->CurStageLevel, 2);
    EXPECT_EQ(Hero().HP, hp);
    EXPECT_TRUE(Play().Playing());
}

TEST_F(Level, TheLastExitAndEveryRaceEndTheStage) {
    // MapCount is the number of the last floor, so this exit has nowhere further to lead.
    Enter(1, Client::Instance->CurStageData->MapCount);
    GoTo(AtExit);
    EXPECT_TRUE(UIPanels::StageEnd.IsShow());

    Enter(GameValue::StageIDRace, 1);
    GoTo(AtExit);
    EXPECT_TRUE(UIPanels::StageEnd.IsShow());
    const TableReward::Row prize = Tables::Instance().TableReward.Find(
        [](const TableReward::Data& row) { return row.Type == "Race" && row.ID == 1; });
    // A gem prize is counted under item 2 and the other kind under item 1, so the item looked up
    // depends on the table row.
    EXPECT_EQ(Taken(prize->Reward == RewardType::Gem ? 2 : 1), prize->Value);
}

TEST_F(Level, AnExitWithNoMapForTheNextFloorStaysShutAndClearsNothing) {
    // The current floor is already loaded, so emptying the table only affects the search for level
    // 2.
    Tables::Instance().TableMap.Clear();
    GoTo(AtExit);
    RunSeconds(1);
    EXPECT_FALSE(UIPanels::StageEnd.IsShow());
    EXPECT_EQ(Play().State(), GamePlay::LevelState::Halted);
    EXPECT_EQ(Client::Instance->CurStageLevel, 1);
    // Taking the expected error also clears the log, which TearDown would otherwise fail on.
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("no map for level 2")));

    // The hero stays on the floor, where dying still ends the stage, as a loss.
    EXPECT_THAT(Hero().Pos(), Testing::IsNear(AtExit, 0.5f));
    Kill(Hero());
    RunFrames(2);
    EXPECT_TRUE(UIPanels::StageEnd.IsShow());
    const auto* verdict = Scene::FindComponent<UIStageEnd>();
    ASSERT_TRUE(verdict);
    EXPECT_FALSE(verdict->Clear);
}

TEST_F(Level, GivingUpEndsItOnce) {
    // Opens the question, waits for the box and presses the button given as a member pointer. A
    // failed ASSERT_TRUE leaves only this lambda, not the test.
    const auto answer = [this](auto button) {
        Play().OnGoOut();
        RunSeconds(1);
        auto* box = Scene::FindComponent<UIMessageBox>();
        ASSERT_TRUE(box);
        (box->*button)();
        RunSeconds(1);
    };
    answer(&UIMessageBox::OnNo);
    EXPECT_TRUE(Play().Playing());
    answer(&UIMessageBox::OnYes);
    EXPECT_FALSE(Play().Playing());
    EXPECT_TRUE(Play().DoGoOut());
    EXPECT_TRUE(UIPanels::StageEnd.IsShow());

    // The stage has already ended, so neither the exit nor a second request may advance the level
    // or open another box.
    GoTo(AtExit);
    Play().OnGoOut();
    RunSeconds(1);
    EXPECT_EQ(Client::Instance->CurStageLevel, 1);
    EXPECT_FALSE(Scene::FindComponent<UIMessageBox>());
}

TEST_F(Level, AWallFadesWhileItHidesTheHero) {
    const auto alpha = [] { return Find<CameraObstacle>("WallLeft").Mats.at(0).Material->GetColor().a; };
    GoTo({-3, 0, 9});
    RunSeconds(1);
    EXPECT_FLOAT_EQ(alpha(), 0.1f);
    GoTo(Vector3::Zero);
    RunSeconds(1);
    EXPECT_EQ(alpha(), 1);

    // Leaves the floor while the wall is still faded. CheckOn is static and outlives the floor, so
    // it must not keep entries from the old scene.
    GoTo({-3, 0, 9});
    RunSeconds(1);
    Enter(1, 2);
    EXPECT_TRUE(CameraObstacle::CheckOn.empty());
}

} // namespace

} // namespace Valdrenne::Game
