#pragma once

#include "base/math/Scalar.h"

namespace Valdrenne {

/// A point or direction in a plane. On the screen, y points up.
struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    static const Vector2 Zero, One, Right, Left, Up, Down;

    constexpr float LengthSquared() const { return x * x + y * y; }
    float Length() const { return std::sqrt(LengthSquared()); }

    /// Zero when no longer than `Math::MinLength`.
    Vector2 Normalized() const {
        const float length = Length();
        return length > Math::MinLength ? *this / length : Vector2{};
    }

    constexpr float& operator[](int axis) {
        switch (axis) {
        case 0: return x;
        default: return y;
        }
    }
    constexpr float operator[](int axis) const { return Vector2(*this)[axis]; }

    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator+(Vector2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vector2 operator-(Vector2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vector2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vector2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    friend constexpr Vector2 operator*(float factor, Vector2 v) { return v * factor; }

    constexpr Vector2& operator+=(Vector2 other) { return *this = *this + other; }
    constexpr Vector2& operator-=(Vector2 other) { return *this = *this - other; }
    constexpr Vector2& operator*=(float factor) { return *this = *this * factor; }
    constexpr Vector2& operator/=(float divisor) { return *this = *this / divisor; }

    constexpr bool operator==(const Vector2&) const = default;
};

inline constexpr Vector2 Vector2::Zero{0, 0};
inline constexpr Vector2 Vector2::One{1, 1};
inline constexpr Vector2 Vector2::Right{1, 0};
inline constexpr Vector2 Vector2::Left{-1, 0};
inline constexpr Vector2 Vector2::Up{0, 1};
inline constexpr Vector2 Vector2::Down{0, -1};

constexpr float Dot(Vector2 a, Vector2 b) {
    return a.x * b.x + a.y * b.y;
}

inline float Distance(Vector2 a, Vector2 b) {
    return (a - b).Length();
}

/// The product, component by component.
constexpr Vector2 Scale(Vector2 a, Vector2 b) {
    return {a.x * b.x, a.y * b.y};
}

constexpr Vector2 Min(Vector2 a, Vector2 b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y)};
}

constexpr Vector2 Max(Vector2 a, Vector2 b) {
    return {std::max(a.x, b.x), std::max(a.y, b.y)};
}

constexpr Vector2 LerpUnclamped(Vector2 from, Vector2 to, float t) {
    return from + (to - from) * t;
}

/// `t` is limited to 0..1.
constexpr Vector2 Lerp(Vector2 from, Vector2 to, float t) {
    return LerpUnclamped(from, to, Math::Clamp01(t));
}

inline Vector2 Abs(Vector2 v) {
    return Max(v, -v);
}

/// Shortened to `maxLength` when longer.
inline Vector2 ClampLength(Vector2 v, float maxLength) {
    const float length = v.Length();
    return length > maxLength && length > 0.0f ? v * (maxLength / length) : v;
}

/// Steps towards `target` without passing it.
inline Vector2 MoveTowards(Vector2 current, Vector2 target, float maxStep) {
    const float distance = Distance(current, target);
    return distance <= maxStep || distance == 0.0f ? target : current + (target - current) * (maxStep / distance);
}

/// Positive when `b` lies counter-clockwise of `a`.
constexpr float Cross(Vector2 a, Vector2 b) {
    return a.x * b.y - a.y * b.x;
}

/// Degrees from one direction to another, counter-clockwise positive; 0 when either is zero.
inline float SignedAngle(Vector2 from, Vector2 to) {
    return from == Vector2::Zero || to == Vector2::Zero ? 0.0f
                                                        : std::atan2(Cross(from, to), Dot(from, to)) * Math::RadToDeg;
}

inline float Angle(Vector2 from, Vector2 to) {
    return std::abs(SignedAngle(from, to));
}

} // namespace Valdrenne
