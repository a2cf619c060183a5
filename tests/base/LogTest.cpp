/*
 * Checks the stamp on log lines and the delivery of lines to listeners from several threads.
 */
#include "base/Clock.h"
#include "base/Logger.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>
#include <thread>

namespace Valdrenne {
namespace {

TEST(Logger, StampsLinesAndDropsEmptyOnes) {
    ManualClock clock;
    // The manual clock starts at noon, so 2 hours, 7 minutes and 9 seconds lead to 14-07-09.
    clock.Advance(2 * 3600 + 7 * 60 + 9);
    const Testing::LogCapture log;
    Util::Logger::Log("");
    Util::Logger::Log("x");
    Util::Logger::Error("y");
    EXPECT_THAT(log.Infos(), testing::ElementsAre("[25-01-01 14-07-09] x"));
    EXPECT_THAT(log.Errors(), testing::ElementsAre("[25-01-01 14-07-09] y"));
}

TEST(Log, ListenersHearOneLineAtATimeAndMayLogThemselves) {
    Log::SetConsoleLevel(Log::Level::Error);
    int lines = 0;
    const Log::Listener listener([&](Log::Level, std::string_view) {
        // A plain int suffices because the log calls the listener for one line at a time. The line
        // logged from inside is not handed back to it; otherwise the count would pass 4 * 500.
        ++lines;
        Log::Info("echo");
    });
    {
        // The inner scope joins the threads before the count is read.
        std::vector<std::jthread> threads;
        for (int i = 0; i < 4; ++i) {
            threads.emplace_back([] {
                for (int line = 0; line < 500; ++line) {
                    Util::Logger::Log("line");
                }
            });
        }
    }
    EXPECT_EQ(lines, 2000);
}

} // namespace
} // namespace Valdrenne
