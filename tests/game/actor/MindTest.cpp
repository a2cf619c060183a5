/*
 * Checks how fighters choose a target and act by themselves: the search of the hero and of
 * monsters, walking, and behaviour trees that chase, guard and change phase. A test places its
 * fighters, gives a monster a tree if it needs one, lets time run and looks at the target,
 * position or status that results. Walls have to be in place before the mesh is baked, and moves
 * along a path need that mesh.
 */
#include "engine/behaviour/BehaviourTreeOwner.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/Navigation.h"
#include "game/actor/Sparring.h"

namespace Valdrenne::Game {
namespace {

class MindTest : public Sparring {
protected:
    // Bakes from what stands on the map at the time of the call, so a wall added later would be
    // missing from the paths.
    void BakeMap() { Map->AddComponent<NavMeshSurface>()->Mesh = std::make_shared<NavMesh>(Navigation::Bake(*Map)); }

    // Gives the actor a tree of its own; `root` is the JSON object of the root node.
    static void Teach(Actor* actor, const std::string& root) {
        actor->AITree->Tree = Testing::ParseAsset<BehaviourTree>(R"({"Agent": "Actor", "Root": )" + root + '}');
    }
};

// The hero looks along +x. The enemy ahead is chosen at a distance of 6 over the one at 3 behind,
// and the fighter of team 0 is passed over although it is nearest.
TEST_F(MindTest, TheHeroPrefersWhatLiesAhead) {
    Actor* hero = Fighter(1, {}, 90);
    hero->IsMy = true;
    Actor* behind = Fighter(2, {-3, 0, 0});
    Actor* ahead = Fighter(2, {6, 0, 0});
    Fighter(0, {2, 0, 0});
    RunFrames(1);
    EXPECT_EQ(hero->Target.Get(), ahead);
    ahead->Die();
    RunSeconds(0.25);
    EXPECT_EQ(hero->Target.Get(), behind);
}

TEST_F(MindTest, TheSearchSeesWhoComesAndGoesWithinAFrameAndANewTeamFromTheNext) {
    Actor* hero = Fighter(1, {}, 90);
    hero->IsMy = true;
    Actor* far = Fighter(2, {8, 0, 0});
    RunFrames(1);
    hero->UpdateSeekTargetHero();
    ASSERT_EQ(hero->Target.Get(), far);

    Actor* near = Fighter(2, {2, 0, 0});
    // Called directly, with no frame since the new enemy was placed, which shows that a search
    // sees it at once. The same holds for its removal below, whereas a changed team is given a
    // frame first.
    hero->UpdateSeekTargetHero();
    EXPECT_EQ(hero->Target.Get(), near);
    DestroyImmediate(near->Object());
    hero->UpdateSeekTargetHero();
    EXPECT_EQ(hero->Target.Get(), far);

    far->Team = hero->Team;
    RunFrames(1);
    hero->UpdateSeekTargetHero();
    EXPECT_EQ(hero->Target.Get(), nullptr);
}

TEST_F(MindTest, AMonsterSeesSensesKeepsAndLosesItsTarget) {
    AddWall({6, 1, 6}, {4, 2, 1});
    Fighter(0, {0, 0, 3})->Object()->SetLayer(Layer::Default);
    Actor* monster = Fighter(2, {});
    Actor* hero = Fighter(1, {0, 0, -7});
    // The steps build on each other. Behind its back the monster notices the hero at 4 but not at
    // 7, and once it has a target it keeps it at 9 and loses it at 11. Ahead it sees to 19 but not
    // to 21. The hero at (9, 0, 9) is within that range, but the line to it crosses the wall at
    // (6, 6).
    const std::tuple<const char*, Vector3, bool> steps[] = {
        {"behind", {0, 0, -7}, false},       {"behind, near", {0, 0, -4}, true}, {"kept", {0, 0, -9}, true},
        {"lost", {0, 0, -11}, false},        {"past a wall", {9, 0, 9}, false},  {"past an actor", {0, 0, 19}, true},
        {"out of sight", {0, 0, 21}, false},
    };
    for (const auto& [name, position, noticed] : steps) {
        hero->SetPos(position);
        RunSeconds(0.25);
        EXPECT_EQ(monster->HasTarget(), noticed) << name;
    }
}

TEST_F(MindTest, AMonsterChasesRoundAWallAttacksAndAlertsOnlyItsGroup) {
    AddWall({0, 1, 2}, {8, 2, 0.5f});
    BakeMap();
    Actor* hero = Fighter(1, {0, 0, 4});
    Actor* monster = Fighter(2, {});
    Actor* mate = Fighter(2, {0, 0, -9}, 180);
    Actor* stranger = Fighter(2, {-11, 0, 0}, 270);
    // The mate does not search for itself, so the alert is the one way for it to get a target.
    mate->SeekTarget = false;
    // The approach stops at 1.5, inside the limit of 2 for the attack; a larger distance could
    // leave the monster waiting out of reach.
    Teach(monster, R"({"While": "HasTarget", "Selector": [
        {"If": "TargetDist < 2", "Task": "AIPlayAction", "Buff": "noguard", "Time": 1, "Action": )" +
                       ActionText(1, R"({"Action": "Attack", "Start": 0.5})") + R"(},
        {"Task": "AIMoveToTarget", "Dist": 1.5}]})");

    // The wall ends at x = 4 on either side, so a path that goes round it has to pass that value,
    // while a straight one would stay near 0.
    float widest = 0;
    // Stops at the first loss of HP, while the attack and its buff of one second still run, so
    // that NoGuard can be read below. The limit of 600 frames ends a chase that never arrives.
    for (int frame = 0; frame < 600 && hero->HP == 1000; ++frame) {
        RunFrames(1);
        widest = std::max(widest, std::abs(monster->Pos().x));
    }
    EXPECT_LT(hero->HP, 1000);
    EXPECT_GT(widest, 4);
    EXPECT_EQ(monster->Status.NoGuard, 1);
    EXPECT_EQ(mate->Target.Get(), hero);
    EXPECT_FALSE(stranger->HasTarget());
}

TEST_F(MindTest, AMonsterFallsBackAndTurnsRoundButNeedsAMeshToMove) {
    Fighter(1, {0, 0, 2});
    Actor* monster = Fighter(2, {});
    RunFrames(2);
    monster->AIMoveToFallback(5);
    EXPECT_FALSE(monster->IsMove());

    BakeMap();
    monster->AIMoveToFallback(5);
    RunSeconds(4);
    EXPECT_NEAR(monster->Pos().z, -5, 1);
    EXPECT_TRUE(monster->TargetIsFront() && !monster->IsMove());
}

TEST_F(MindTest, WalkingFollowsTheStickAndTheActionSpeed) {
    Actor* walker = Fighter(1, {0, 0, -25});
    RunFrames(1);
    // The speed is 5 times the stick times the action speed. A stick of 0.1 still gives 0.5, while
    // 0.09 falls into the dead zone and gives none. The first second lets the new speed settle and
    // the next one is measured.
    for (const auto& [stick, actionSpeed, speed] :
         {std::tuple(1.0f, 1.0f, 5.0f), {1, 0.2f, 1}, {0.1f, 1, 0.5f}, {0.09f, 1, 0}}) {
        walker->SetMoveDir(Vector3::Forward * stick);
        walker->SetActionSpeed(actionSpeed);
        RunSeconds(1);
        const float before = walker->Pos().z;
        RunSeconds(1);
        EXPECT_NEAR(walker->Pos().z - before, speed, 0.01) << stick;
    }
}

TEST_F(MindTest, AGuardLastsCoolsDownAndDropsWhenInterrupted) {
    Actor* monster = Fighter(2, {});
    Teach(monster, R"({"Task": "AIGuard"})");
    // Gives the time until the guard changes from the asked state, at most 600 frames. The two
    // calls below follow on from each other, so the second ends just as a new guard begins and
    // StopAI meets the monster guarding.
    const auto secondsWhile = [&](bool guarding) {
        int frames = 0;
        for (; frames < 600 && monster->IsGuard() == guarding; ++frames) {
            RunFrames(1);
        }
        return frames * FrameSeconds;
    };
    RunFrames(1);
    // Guard and pause last between 2 and 4 seconds; the extra 0.05 allows for counting in whole
    // frames.
    EXPECT_NEAR(secondsWhile(true), 3, 1.05);
    EXPECT_NEAR(secondsWhile(false), 3, 1.05);
    monster->StopAI();
    EXPECT_FALSE(monster->IsGuard());
}

TEST_F(MindTest, ABossChangesPhaseOnceAndNotWhileFrozen) {
    Actor* boss = Fighter(2, {});
    // The second task waits 99 seconds, so the phase can change in time just because the selector
    // may interrupt it. The test for phase 1 keeps the first branch from being taken again after
    // the change.
    Teach(boss, R"({"Interrupts": true, "Selector": [
        {"If": ["BossPhase == 1", "HPPercent < 0.5"], "Task": "AISetPhase", "Phase": 2, "Buff": "type1"},
        {"Task": "AIDelayTime", "TimeMin": 99, "TimeMax": 99}]})");
    RunSeconds(1);
    Actor::Stop(true);
    // Damage still counts during a freeze: 400 of 1000 HP meets the condition, but the tree does
    // not act on it until the freeze ends.
    boss->SubHP(600);
    RunSeconds(1);
    EXPECT_EQ(boss->BossPhase, 1);
    Actor::Stop(false);
    RunSeconds(1);
    EXPECT_EQ(boss->BossPhase, 2);
    EXPECT_EQ(boss->Status.Attack, 150);
}

} // namespace
} // namespace Valdrenne::Game
