#pragma once

#include "base/Random.h"
#include "base/math/PVector3.h"

#include <span>

/// Angles, in degrees, and paths.
namespace Valdrenne::Util::Calc {

/// The generator of `RandomInsideXZ` alone, seeded from the clock.
RandomGenerator& Random();

/// Positive when `cur` turns clockwise about `up` to reach `tar`. Opposite directions give -180.
float GetAngle(PVector3 cur, PVector3 tar, PVector3 up);

/// The angle from +z, positive towards +x.
float GetAngleY(PVector3 tar);

/// The angle from +z, positive downward.
float GetAngleX(PVector3 tar);

/// The unit heading on the ground: 0 is +z and 90 is +x.
PVector3 GetRotateY(float degrees);

/// A point in the unit disc on the ground. Its radius is uniform, so points crowd towards the centre.
PVector3 RandomInsideXZ();

/// The point and direction at `dist` along a polyline. Beyond its end that is the last point, facing back. What the
/// points do not determine is left unchanged.
void GetWayPos(std::span<const PVector3> ways, float dist, PVector3& pos, PVector3& dir);

constexpr float KMPHtoMPS(float kilometresPerHour) {
    return kilometresPerHour / 3.6f;
}

constexpr float MPStoKMPH(float metresPerSecond) {
    return metresPerSecond * 3.6f;
}

/// The speed of a wheel whose radius is in metres.
constexpr float RPMtoKMPH(float radius, float rpm) {
    return rpm * Math::Pi * radius * 0.12f;
}

} // namespace Valdrenne::Util::Calc
