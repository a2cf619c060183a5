#pragma once

#include "base/math/Vector2.h"

namespace Valdrenne {

/// A point or direction in space, which is left-handed: x right, y up, z forward.
struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    static const Vector3 Zero, One, Right, Left, Up, Down, Forward, Back;

    constexpr float LengthSquared() const { return x * x + y * y + z * z; }
    float Length() const { return std::sqrt(LengthSquared()); }

    /// Zero when no longer than `Math::MinLength`.
    Vector3 Normalized() const {
        const float length = Length();
        return length > Math::MinLength ? *this / length : Vector3{};
    }

    constexpr float& operator[](int axis) {
        switch (axis) {
        case 0: return x;
        case 1: return y;
        default: return z;
        }
    }
    constexpr float operator[](int axis) const { return Vector3(*this)[axis]; }

    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator+(Vector3 other) const { return {x + other.x, y + other.y, z + other.z}; }
    constexpr Vector3 operator-(Vector3 other) const { return {x - other.x, y - other.y, z - other.z}; }
    constexpr Vector3 operator*(float factor) const { return {x * factor, y * factor, z * factor}; }
    constexpr Vector3 operator/(float divisor) const { return {x / divisor, y / divisor, z / divisor}; }
    friend constexpr Vector3 operator*(float factor, Vector3 v) { return v * factor; }

    constexpr Vector3& operator+=(Vector3 other) { return *this = *this + other; }
    constexpr Vector3& operator-=(Vector3 other) { return *this = *this - other; }
    constexpr Vector3& operator*=(float factor) { return *this = *this * factor; }
    constexpr Vector3& operator/=(float divisor) { return *this = *this / divisor; }

    constexpr bool operator==(const Vector3&) const = default;
};

inline constexpr Vector3 Vector3::Zero{0, 0, 0};
inline constexpr Vector3 Vector3::One{1, 1, 1};
inline constexpr Vector3 Vector3::Right{1, 0, 0};
inline constexpr Vector3 Vector3::Left{-1, 0, 0};
inline constexpr Vector3 Vector3::Up{0, 1, 0};
inline constexpr Vector3 Vector3::Down{0, -1, 0};
inline constexpr Vector3 Vector3::Forward{0, 0, 1};
inline constexpr Vector3 Vector3::Back{0, 0, -1};

constexpr float Dot(Vector3 a, Vector3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

inline float Distance(Vector3 a, Vector3 b) {
    return (a - b).Length();
}

/// The product, component by component.
constexpr Vector3 Scale(Vector3 a, Vector3 b) {
    return {a.x * b.x, a.y * b.y, a.z * b.z};
}

constexpr Vector3 Min(Vector3 a, Vector3 b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)};
}

constexpr Vector3 Max(Vector3 a, Vector3 b) {
    return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)};
}

constexpr Vector3 LerpUnclamped(Vector3 from, Vector3 to, float t) {
    return from + (to - from) * t;
}

/// `t` is limited to 0..1.
constexpr Vector3 Lerp(Vector3 from, Vector3 to, float t) {
    return LerpUnclamped(from, to, Math::Clamp01(t));
}

inline Vector3 Abs(Vector3 v) {
    return Max(v, -v);
}

/// False when a component is infinite or not a number.
inline bool IsFinite(Vector3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

/// Shortened to `maxLength` when longer.
inline Vector3 ClampLength(Vector3 v, float maxLength) {
    const float length = v.Length();
    return length > maxLength && length > 0.0f ? v * (maxLength / length) : v;
}

/// Steps towards `target` without passing it.
inline Vector3 MoveTowards(Vector3 current, Vector3 target, float maxStep) {
    const float distance = Distance(current, target);
    return distance <= maxStep || distance == 0.0f ? target : current + (target - current) * (maxStep / distance);
}

constexpr Vector2 ToVector2(Vector3 v) {
    return {v.x, v.y};
}

constexpr Vector3 ToVector3(Vector2 v, float z = 0.0f) {
    return {v.x, v.y, z};
}

constexpr Vector3 Cross(Vector3 a, Vector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

/// The part of `v` along `axis`, which may have any length; zero when the axis is zero.
constexpr Vector3 Project(Vector3 v, Vector3 axis) {
    const float lengthSquared = axis.LengthSquared();
    return lengthSquared > 0.0f ? axis * (Dot(v, axis) / lengthSquared) : Vector3{};
}

constexpr Vector3 ProjectOnPlane(Vector3 v, Vector3 normal) {
    return v - Project(v, normal);
}

/// `direction` bounced off a plane. The normal must have length 1.
constexpr Vector3 Reflect(Vector3 direction, Vector3 normal) {
    return direction - normal * (2.0f * Dot(direction, normal));
}

/// Some unit vector at a right angle to `v`.
Vector3 Perpendicular(Vector3 v);

/// Degrees between two directions, 0..180; 0 when either is zero.
float Angle(Vector3 from, Vector3 to);

/// `Angle`, negative when the turn is counter-clockwise seen from the tip of `axis`.
float SignedAngle(Vector3 from, Vector3 to, Vector3 axis);

/// Turns the direction evenly and blends the length. `t` is limited to 0..1.
Vector3 Slerp(Vector3 from, Vector3 to, float t);

/// Turns `current` towards `target` by at most `maxDegrees`, keeping its length.
Vector3 RotateTowards(Vector3 current, Vector3 target, float maxDegrees);

} // namespace Valdrenne
