/*
 * Polls `isBusy_` with short sleeps in real time; once the limit has passed, `gaveUp_` makes later
 * calls return after a single poll.
 */
#include "playtest/ClockHold.h"

#include <thread>

namespace Valdrenne::Playtest {

void ClockHold::Wait() {
    const auto deadline = std::chrono::steady_clock::now() + limit_;
    while (isBusy_()) {
        if (gaveUp_ || std::chrono::steady_clock::now() >= deadline) {
            gaveUp_ = true;
            return;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    gaveUp_ = false;
}

} // namespace Valdrenne::Playtest
