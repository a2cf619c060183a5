#pragma once

#include <cstdint>

/// The clocks of the frame loop, in seconds. Every reading within one frame gives the same value.
namespace Valdrenne::Engine::GameTime {

inline constexpr float PhysicsStep = 0.02f;
/// A longer frame counts as this long in game time, so a stall does not throw the world forward.
inline constexpr float MaxDelta = 1.0f / 3.0f;

/// Game time since the start: the frames' durations times the scale.
float Now();
/// The game time of this frame; `PhysicsStep` during a physics step.
float Delta();

/// The same two, whatever the scale.
float RealNow();
float RealDelta();

/// How fast game time runs; 0 stops it. A change counts from the next frame.
float Scale();
void SetScale(float scale);

/// How many frames have begun.
std::int64_t FrameCount();

} // namespace Valdrenne::Engine::GameTime
