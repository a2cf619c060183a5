/*
 * Stores a delay as its expiry time on the local clock and compares that with the present when
 * asked, so nothing needs updating in between.
 */
#include "base/Timers.h"

#include "base/Clock.h"

#include <algorithm>
#include <cmath>

namespace Valdrenne {

void DelayTime::Delay(float seconds) {
    // Thousands of years, yet far from overflowing the tick count.
    constexpr float longest = 1e18f;
    // NaN would pass through the clamp and has no integer value, so below it counts as 0 ticks, a
    // delay that is over at once.
    const float ticks = seconds * Clock::TicksPerSecond;
    Time = seconds;
    CheckTime =
        Clock::Local() + (std::isnan(ticks) ? 0 : static_cast<std::int64_t>(std::clamp(ticks, -longest, longest)));
}

bool DelayTime::Delaying() const {
    return Clock::Local() < CheckTime;
}

float DelayTime::GetRemainTime() const {
    return std::max(static_cast<float>(CheckTime - Clock::Local()) / Clock::TicksPerSecond, 0.0f);
}

} // namespace Valdrenne
