#include "engine/platform/FrameLimiter.h"

#include <thread>

namespace Valdrenne::Engine {

void FrameLimiter::Wait(int framesPerSecond) {
    using namespace std::chrono;
    if (framesPerSecond <= 0) {
        return;
    }
    // Counting from the last deadline keeps oversleeping from adding up, and a late frame is not made up for.
    due_ = std::max(due_ + nanoseconds(seconds(1)) / framesPerSecond, steady_clock::now());
    std::this_thread::sleep_until(due_);
}

} // namespace Valdrenne::Engine
