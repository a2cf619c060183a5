#pragma once

#include "base/math/Vector3.h"

namespace Valdrenne {

/// A rotation. Positive angles turn clockwise seen from the tip of their axis: 90 about y takes forward to right.
struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    static const Quaternion Identity;

    /// Turns about z, then x, then y.
    static Quaternion Euler(Vector3 degrees);
    static Quaternion Euler(float x, float y, float z) { return Euler({x, y, z}); }

    /// The axis may have any length; a zero axis gives the identity.
    static Quaternion AngleAxis(float degrees, Vector3 axis);

    /// Points z along `forward` and y as near to `up` as it can. A zero `forward` gives the identity.
    static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::Up);

    /// The shortest turn from one direction to another.
    static Quaternion FromToRotation(Vector3 from, Vector3 to);

    /// The rotation that takes the world's axes to these, which must be orthonormal.
    static Quaternion FromAxes(Vector3 right, Vector3 up, Vector3 forward);

    constexpr Quaternion Inverse() const { return {-x, -y, -z, w}; }

    /// The identity when too short to normalise.
    Quaternion Normalized() const;

    /// The angles for `Euler`, each in [0, 360).
    Vector3 EulerAngles() const;

    /// Turns by `other` first, then by this.
    constexpr Quaternion operator*(Quaternion other) const {
        return {w * other.x + x * other.w + y * other.z - z * other.y,
                w * other.y + y * other.w + z * other.x - x * other.z,
                w * other.z + z * other.w + x * other.y - y * other.x,
                w * other.w - x * other.x - y * other.y - z * other.z};
    }

    constexpr Vector3 operator*(Vector3 v) const {
        const Vector3 axis{x, y, z};
        const Vector3 twice = Cross(axis, v) * 2.0f;
        return v + twice * w + Cross(axis, twice);
    }

    constexpr Quaternion& operator*=(Quaternion other) { return *this = *this * other; }
    constexpr bool operator==(const Quaternion&) const = default;
};

inline constexpr Quaternion Quaternion::Identity{};

constexpr float Dot(Quaternion a, Quaternion b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
}

/// Degrees of the shortest turn between two rotations.
float Angle(Quaternion a, Quaternion b);

/// A normalised straight blend along the shorter way: cheaper than `Slerp`, uneven in speed. `t` is limited to 0..1.
Quaternion Lerp(Quaternion from, Quaternion to, float t);

/// Turns evenly along the shorter way. `t` is limited to 0..1.
Quaternion Slerp(Quaternion from, Quaternion to, float t);
Quaternion SlerpUnclamped(Quaternion from, Quaternion to, float t);

/// Turns towards `target` without passing it.
Quaternion RotateTowards(Quaternion current, Quaternion target, float maxDegrees);

} // namespace Valdrenne
