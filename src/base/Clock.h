#pragma once

#include <cstdint>

/// The one source of time, readable from any thread. It follows the system unless a `ManualClock` exists.
namespace Valdrenne::Clock {

/// A tick is 100 nanoseconds.
inline constexpr std::int64_t TicksPerSecond = 10'000'000;

/// Ticks since an arbitrary moment. Never runs backward.
std::int64_t Monotonic();

/// Ticks since 1970-01-01 00:00 UTC.
std::int64_t Utc();

/// The device's date and time, as ticks since 1970-01-01 00:00 on its own calendar. Jumps when the clock is set.
std::int64_t Local();

constexpr double ToSeconds(std::int64_t ticks) {
    return static_cast<double>(ticks) / TicksPerSecond;
}

/// Rounds to the nearest tick.
constexpr std::int64_t FromSeconds(double seconds) {
    return static_cast<std::int64_t>(seconds * TicksPerSecond + (seconds < 0.0 ? -0.5 : 0.5));
}

} // namespace Valdrenne::Clock

namespace Valdrenne {

/// While it exists, time stands still but for `Advance`. It always starts at noon on 2025-01-01, in a time zone
/// equal to UTC, so that runs repeat. Only one may exist at a time; any thread may advance it.
class ManualClock {
public:
    ManualClock();
    ~ManualClock();
    ManualClock(const ManualClock&) = delete;
    ManualClock& operator=(const ManualClock&) = delete;

    void Advance(double seconds);

    /// Moves the date and time, either way, as a user setting the clock would. Monotonic time is unaffected.
    void ShiftCalendar(double seconds);
};

} // namespace Valdrenne
