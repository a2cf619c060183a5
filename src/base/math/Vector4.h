#pragma once

#include "base/math/Vector3.h"

namespace Valdrenne {

struct Vector4 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    static const Vector4 Zero, One;

    constexpr float LengthSquared() const { return x * x + y * y + z * z + w * w; }
    float Length() const { return std::sqrt(LengthSquared()); }

    /// Zero when no longer than `Math::MinLength`.
    Vector4 Normalized() const {
        const float length = Length();
        return length > Math::MinLength ? *this / length : Vector4{};
    }

    constexpr float& operator[](int axis) {
        switch (axis) {
        case 0: return x;
        case 1: return y;
        case 2: return z;
        default: return w;
        }
    }
    constexpr float operator[](int axis) const { return Vector4(*this)[axis]; }

    constexpr Vector4 operator-() const { return {-x, -y, -z, -w}; }
    constexpr Vector4 operator+(Vector4 other) const { return {x + other.x, y + other.y, z + other.z, w + other.w}; }
    constexpr Vector4 operator-(Vector4 other) const { return {x - other.x, y - other.y, z - other.z, w - other.w}; }
    constexpr Vector4 operator*(float factor) const { return {x * factor, y * factor, z * factor, w * factor}; }
    constexpr Vector4 operator/(float divisor) const { return {x / divisor, y / divisor, z / divisor, w / divisor}; }
    friend constexpr Vector4 operator*(float factor, Vector4 v) { return v * factor; }

    constexpr Vector4& operator+=(Vector4 other) { return *this = *this + other; }
    constexpr Vector4& operator-=(Vector4 other) { return *this = *this - other; }
    constexpr Vector4& operator*=(float factor) { return *this = *this * factor; }
    constexpr Vector4& operator/=(float divisor) { return *this = *this / divisor; }

    constexpr bool operator==(const Vector4&) const = default;
};

inline constexpr Vector4 Vector4::Zero{0, 0, 0, 0};
inline constexpr Vector4 Vector4::One{1, 1, 1, 1};

constexpr float Dot(Vector4 a, Vector4 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
}

inline float Distance(Vector4 a, Vector4 b) {
    return (a - b).Length();
}

/// The product, component by component.
constexpr Vector4 Scale(Vector4 a, Vector4 b) {
    return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w};
}

constexpr Vector4 Min(Vector4 a, Vector4 b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z), std::min(a.w, b.w)};
}

constexpr Vector4 Max(Vector4 a, Vector4 b) {
    return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z), std::max(a.w, b.w)};
}

constexpr Vector4 LerpUnclamped(Vector4 from, Vector4 to, float t) {
    return from + (to - from) * t;
}

/// `t` is limited to 0..1.
constexpr Vector4 Lerp(Vector4 from, Vector4 to, float t) {
    return LerpUnclamped(from, to, Math::Clamp01(t));
}

constexpr Vector3 ToVector3(Vector4 v) {
    return {v.x, v.y, v.z};
}

constexpr Vector4 ToVector4(Vector3 v, float w) {
    return {v.x, v.y, v.z, w};
}

} // namespace Valdrenne
