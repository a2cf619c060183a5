#pragma once

#include <chrono>

namespace Valdrenne::Engine {

/// Paces a loop by sleeping. It keeps to real time whatever `Clock` says.
class FrameLimiter {
public:
    /// Sleeps until the next frame is due; not at all for a rate of 0 or less.
    void Wait(int framesPerSecond);

private:
    std::chrono::steady_clock::time_point due_;
};

} // namespace Valdrenne::Engine
