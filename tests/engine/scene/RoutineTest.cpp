/*
 * Checks when routines resume and what ends them. The routines append a letter to a shared string
 * as they pass each stage, so the string tells how far they got while the tests run frames and
 * change the time scale. Outer goes through every kind of wait used here, and Meddle ends itself
 * from inside its own body.
 */
#include "Probe.h"
#include "support/SceneTest.h"

namespace Valdrenne::Engine {
namespace {

class RoutineTest : public Testing::SceneTest {
protected:
    Routine Inner() {
        steps_ += 'b';
        co_await WaitSeconds(1.0f);
        steps_ += 'c';
    }

    Routine Outer(std::shared_ptr<Operation> operation) {
        steps_ += 'a';
        co_await NextFrame();
        co_await Inner();
        co_await WaitRealSeconds(1.0f);
        steps_ += 'd';
        co_await operation;
        steps_ += 'e';
    }

    /// Does something to itself in its second step. The token shows when its frame has been freed.
    Routine Meddle(std::function<void()> action, std::shared_ptr<int> /*token*/) {
        co_await NextFrame();
        action();
        steps_ += 'x';
        co_await Inner();
    }

    Ref<Probe> owner_ = CreateObject("Owner")->AddComponent<Probe>();
    std::string steps_;
};

TEST_F(RoutineTest, WaitsOnEachClockForNestedRoutinesAndForOperations) {
    const auto operation = std::make_shared<Operation>();
    const RoutineHandle handle = owner_->StartRoutine(Outer(operation));
    // Starting a routine runs it at once up to its first await.
    EXPECT_EQ(steps_, "a");
    RunFrames();
    GameTime::SetScale(0);
    RunSeconds(5);
    // Inner waits on game time, which stands still at scale 0 however long the frames run.
    EXPECT_EQ(steps_, "ab");

    GameTime::SetScale(1);
    // Four frames of 0.25 s are just the second that Inner waits for. The wait after it uses real
    // time and passes even at scale 0.
    RunFrames(4, 0.25);
    EXPECT_EQ(steps_, "abc");
    GameTime::SetScale(0);
    RunSeconds(5);
    EXPECT_EQ(steps_, "abcd");

    // Disabling the component does not stop its routine, unlike deactivating its object. Finishing
    // the operation only lets the next frame resume it.
    owner_->SetEnabled(false);
    operation->Finish(true);
    EXPECT_TRUE(handle.IsRunning());
    RunFrames();
    EXPECT_EQ(steps_, "abcde");
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(RoutineTest, AStoppedRoutineRunsToItsNextAwaitAndIsFreed) {
    RoutineHandle handle;
    const std::function<void()> endings[] = {
        [&] { handle.Stop(); },
        [&] { owner_->StopAllRoutines(); },
        [&] {
            owner_->Object()->SetActive(false);
            owner_->Object()->SetActive(true);
        },
        [&] { DestroyImmediate(owner_->Object()); },
    };
    for (const auto& ending : endings) {
        const auto token = std::make_shared<int>();
        handle = owner_->StartRoutine(Meddle(ending, token));
        RunSeconds(2);
        // The body goes on to its next await, so 'x' appears, but Inner must not start and add
        // 'b'.
        EXPECT_EQ(std::exchange(steps_, {}), "x");
        // The routine's frame held the other copy of the token.
        EXPECT_EQ(token.use_count(), 1);
    }
}

} // namespace
} // namespace Valdrenne::Engine
