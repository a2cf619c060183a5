/*
 * Answers each request for the time from the system's clocks or, while the manual flag is set,
 * from two counters. The manual tick count feeds both monotonic time and the date; the calendar
 * shift is added to the date alone. All three variables are atomic, so readers need no lock.
 */
#include "base/Clock.h"

#include <atomic>
#include <chrono>
#include <ctime>
#include <stdexcept>

namespace Valdrenne {
namespace {

using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, Clock::TicksPerSecond>>;

constexpr std::int64_t ManualStart = 1'735'732'800 * Clock::TicksPerSecond;

std::atomic<bool> manual = false;
std::atomic<std::int64_t> manualTicks = 0;
std::atomic<std::int64_t> calendarShift = 0;

template <class SystemClock>
std::int64_t Read() {
    return std::chrono::duration_cast<Ticks>(SystemClock::now().time_since_epoch()).count();
}

} // namespace

std::int64_t Clock::Monotonic() {
    return manual ? manualTicks.load() : Read<std::chrono::steady_clock>();
}

std::int64_t Clock::Utc() {
    return manual ? manualTicks + calendarShift : Read<std::chrono::system_clock>();
}

std::int64_t Clock::Local() {
    const std::int64_t utc = Utc();
    if (manual) {
        return utc;
    }
    const std::time_t seconds = utc / TicksPerSecond;
    std::tm local{};
    localtime_r(&seconds, &local);
    // Adds the zone's offset at that moment, daylight saving included: two hours east of UTC adds
    // 7200 seconds' worth of ticks.
    return utc + local.tm_gmtoff * TicksPerSecond;
}

ManualClock::ManualClock() {
    if (manual) {
        throw std::logic_error("a ManualClock exists already");
    }
    manualTicks = ManualStart;
    calendarShift = 0;
    // Set last, so that a thread that sees the flag also sees the counters in their starting
    // state.
    manual = true;
}

ManualClock::~ManualClock() {
    manual = false;
}

void ManualClock::Advance(double seconds) {
    manualTicks += Clock::FromSeconds(seconds);
}

void ManualClock::ShiftCalendar(double seconds) {
    calendarShift += Clock::FromSeconds(seconds);
}

} // namespace Valdrenne
