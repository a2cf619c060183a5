/*
 * Checks waits, deferred calls, timed removal and per-frame updates by stepping frames of a chosen
 * length. Steps of 0.25 s are exact in binary, so remaining times and progress can be compared
 * without a tolerance. Deferred calls and the updater live in the scene, so clearing it cancels
 * them.
 */
#include "support/SceneTest.h"
#include "util/DeferredCalls.h"
#include "util/Etc.h"
#include "util/RemoveAtTime.h"
#include "util/Timers.h"
#include "util/Updater.h"

#include <gmock/gmock.h>

namespace Valdrenne {
namespace {

using namespace Engine;
using TimingTest = Testing::SceneTest;

TEST_F(TimingTest, GameTimeWaitsStandStillWhilePaused) {
    DelayTimeGame timer;
    bool called = false;
    timer.Delay(1);
    Util::CallNextTime::Call(1, [&] { called = true; });
    // One frame takes 0.25 off the wait of 1, and the five seconds at scale 0 take off nothing,
    // which leaves 0.75.
    RunFrames(1, 0.25);
    GameTime::SetScale(0);
    RunSeconds(5);
    EXPECT_EQ(timer.GetRemainTimeValue(), 0.75f);
    EXPECT_FALSE(called);

    GameTime::SetScale(1);
    RunFrames(3, 0.25);
    EXPECT_FALSE(timer.Delaying());
    EXPECT_TRUE(called);
    EXPECT_EQ(Scene::Find("CallNextTime"), nullptr);
}

TEST_F(TimingTest, ADeferredCallRunsLaterUnlessTheSceneGoes) {
    int calls = 0;
    // An empty callback makes no helper object.
    Util::CallNextFrame::Call({});
    EXPECT_EQ(Scene::Find("CallNextFrame"), nullptr);
    Util::CallNextFrame::Call([&] { ++calls; });
    // Even a delay of 0 waits for a frame; the callback does not run inside Call.
    Util::CallNextTime::Call(0, [&] { ++calls; });
    EXPECT_EQ(calls, 0);
    RunFrames();
    EXPECT_EQ(calls, 2);

    Util::CallNextFrame::Call([&] { ++calls; });
    Scene::Clear();
    RunFrames();
    EXPECT_EQ(calls, 2);
}

TEST_F(TimingTest, RemoveAtTimeStartsOverWhenEnabledOrReset) {
    const Ref<SceneObject> object = CreateObject("Icon");
    auto* remover = object->AddComponent<RemoveAtTime>();
    // Removal is due within 1.1 s, as the last step shows. Two runs of 0.7 s would pass that, so
    // the object lasts only because enabling and Reset both start the time again.
    RunSeconds(0.7);
    object->SetActive(false);
    object->SetActive(true);
    RunSeconds(0.7);
    int actions = 0;
    // A set action runs in place of the removal, and just once, however long the object stays.
    remover->OnDestroy = [&] { ++actions; };
    remover->Reset();
    RunSeconds(0.7);
    EXPECT_EQ(actions, 0);
    RunSeconds(3);
    EXPECT_EQ(actions, 1);
    ASSERT_TRUE(object);

    remover->OnDestroy = {};
    remover->Reset();
    RunSeconds(1.1);
    EXPECT_FALSE(object);
}

TEST_F(TimingTest, AComponentSingletonLastsUntilTheSceneGoes) {
    int frames = 0;
    GameUpdater::OnUpdate.Subscribe([&] { ++frames; });
    const Ref<GameUpdater> first = &GameUpdater::Instance();
    EXPECT_EQ(&GameUpdater::Instance(), first);
    RunFrames(2);
    Scene::Clear();
    RunFrames();
    EXPECT_EQ(frames, 2);
    EXPECT_FALSE(first);
    EXPECT_EQ(GameUpdater::Instance().Object()->Name, "GameUpdater");
    // The event is static and its handler refers to a local counter, so it must not outlast the
    // test.
    GameUpdater::OnUpdate.Clear();
}

TEST_F(TimingTest, WaitProcReportsOneTwiceWhenAFrameEndsOnTheLimit) {
    std::vector<float> reports;
    RunFrames(1, 0.25);
    GameUpdater::Instance().StartRoutine(Util::Etc::WaitProc(1, [&](float progress) { reports.push_back(progress); }));
    // Four frames reach the limit exactly and report 1, then the routine reports 1 once more as it
    // ends. The other frames show that nothing follows.
    RunFrames(8, 0.25);
    EXPECT_THAT(reports, testing::ElementsAre(0.25f, 0.5f, 0.75f, 1, 1));
}

} // namespace
} // namespace Valdrenne
