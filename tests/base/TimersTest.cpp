/*
 * Drives three kinds of timer with a manual clock, so that time passes only when a test moves it.
 */
#include "base/Timers.h"

#include "base/Clock.h"

#include <gtest/gtest.h>

namespace Valdrenne {
namespace {

TEST(DelayTime, RunsOutOnTheWallClock) {
    ManualClock clock;
    DelayTime timer;
    EXPECT_FALSE(timer.Delaying());
    EXPECT_EQ(timer.GetTimeSlide(), 0);

    timer.Delay(2);
    clock.Advance(0.5);
    EXPECT_EQ(timer.GetRemainTime(), 1.5f);
    // The slide is the share still to run: 1.5 of 2 seconds.
    EXPECT_EQ(timer.GetTimeSlide(), 0.75f);
    clock.Advance(1.5);
    EXPECT_FALSE(timer.Delaying());
    // The timer follows the calendar, so setting it back by a second brings a finished delay back
    // to life.
    clock.ShiftCalendar(-1);
    EXPECT_EQ(timer.GetRemainTime(), 1);
    timer.Delay(-1);
    EXPECT_EQ(timer.GetTimeSlide(), 0);
}

TEST(UpdateTime, CountsFromTheCallThatFired) {
    ManualClock clock;
    UpdateTime timer;
    std::vector<int> fired;
    for (int frame = 0; frame < 7; ++frame) {
        timer.Update(0.5f, [&] { fired.push_back(frame); });
        clock.Advance(0.2);
    }
    // The calls come every 0.2 seconds and frame 3, at 0.6, fires. The next half second counts
    // from there, so frame 5, at 1.0, is still too early.
    EXPECT_EQ(fired, (std::vector{0, 3, 6}));
}

TEST(WaitTime, KeepsFiringUntilArmedAgain) {
    ManualClock clock;
    WaitTime timer;
    int calls = 0;
    timer.Update();
    timer.Wait(1, [&] {
        if (++calls == 2) {
            // Arms the timer again from inside its own callback, which this call replaces while it
            // is running.
            timer.Wait(10, {});
        }
    });
    for (const int expected : {0, 1, 2, 2}) {
        timer.Update();
        EXPECT_EQ(calls, expected);
        clock.Advance(1);
    }
}

} // namespace
} // namespace Valdrenne
