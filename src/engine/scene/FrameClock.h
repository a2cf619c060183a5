#pragma once

#include <cstdint>

namespace Valdrenne::Engine {

/// The state behind `GameTime`. Sums are kept as doubles so that long sessions do not lose short frames.
struct FrameClock {
    double Now = 0.0;
    double RealNow = 0.0;
    float Delta = 0.0f;
    float RealDelta = 0.0f;
    float Scale = 1.0f;
    std::int64_t FrameCount = 0;
    bool InPhysicsStep = false;

    static FrameClock& Current();

    /// Starts again from zero at the present reading of the monotonic clock.
    void Reset();
    void BeginFrame();
    /// Whether another physics step is due; if so, counts it as taken.
    bool TakePhysicsStep();

private:
    std::int64_t lastTicks_ = 0;
    double physicsTime_ = 0.0;
};

} // namespace Valdrenne::Engine
