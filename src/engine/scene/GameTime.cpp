/*
 * Holds the single frame clock and answers the GameTime queries from it. BeginFrame advances both
 * the real and the scaled time, and TakePhysicsStep then lets fixed steps catch up with the scaled
 * time.
 */
#include "engine/scene/GameTime.h"

#include "base/Clock.h"
#include "engine/scene/FrameClock.h"

#include <algorithm>
#include <utility>

namespace Valdrenne::Engine {
namespace {

constexpr float MaxScale = 100.0f;

constinit FrameClock frameClock;

} // namespace

FrameClock& FrameClock::Current() {
    return frameClock;
}

void FrameClock::Reset() {
    *this = {};
    lastTicks_ = Clock::Monotonic();
}

void FrameClock::BeginFrame() {
    const std::int64_t ticks = Clock::Monotonic();
    const double elapsed = Clock::ToSeconds(ticks - std::exchange(lastTicks_, ticks));
    // The cap comes before the scale: a one-second stall at scale 2 adds 2/3 s of game time, while
    // the real time gets the full second.
    const double scaled = std::min<double>(elapsed, GameTime::MaxDelta) * Scale;
    RealDelta = static_cast<float>(elapsed);
    RealNow += elapsed;
    Delta = static_cast<float>(scaled);
    Now += scaled;
    ++FrameCount;
}

bool FrameClock::TakePhysicsStep() {
    // Call until it returns false, which also switches Delta back to the frame's value. With Now
    // at 0.05 and no steps taken, two are due; the remaining 0.01 counts towards the next frame.
    InPhysicsStep = physicsTime_ + GameTime::PhysicsStep <= Now;
    if (InPhysicsStep) {
        physicsTime_ += GameTime::PhysicsStep;
    }
    return InPhysicsStep;
}

float GameTime::Now() {
    return static_cast<float>(frameClock.Now);
}

float GameTime::Delta() {
    return frameClock.InPhysicsStep ? PhysicsStep : frameClock.Delta;
}

float GameTime::RealNow() {
    return static_cast<float>(frameClock.RealNow);
}

float GameTime::RealDelta() {
    return frameClock.RealDelta;
}

float GameTime::Scale() {
    return frameClock.Scale;
}

void GameTime::SetScale(float scale) {
    // Negative values and NaN both fail the comparison and become 0.
    frameClock.Scale = scale > 0.0f ? std::min(scale, MaxScale) : 0.0f;
}

std::int64_t GameTime::FrameCount() {
    return frameClock.FrameCount;
}

} // namespace Valdrenne::Engine
