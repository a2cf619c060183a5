/*
 * Puts the local time in front of each non-empty text and passes the line to the log at the
 * matching level.
 */
#include "base/Logger.h"

#include "base/Clock.h"
#include "base/Log.h"

#include <fmt/chrono.h>

namespace Valdrenne::Util::Logger {
namespace {

void WriteStamped(Valdrenne::Log::Level level, std::string_view text) {
    if (!text.empty()) {
        Valdrenne::Log::Write(level, fmt::format("{} {}", TimeNow(), text));
    }
}

} // namespace

void Log(std::string_view text) {
    WriteStamped(Valdrenne::Log::Level::Info, text);
}

void Error(std::string_view text) {
    WriteStamped(Valdrenne::Log::Level::Error, text);
}

void Output(std::string_view text) {
    Log(text);
}

// The seconds go through `gmtime`, since a conversion to local time would add the zone's offset a
// second time.
std::string TimeNow() {
    // The local clock has the zone's offset in it already.
    return fmt::format("[{:%y-%m-%d %H-%M-%S}]", fmt::gmtime(Clock::Local() / Clock::TicksPerSecond));
}

} // namespace Valdrenne::Util::Logger
