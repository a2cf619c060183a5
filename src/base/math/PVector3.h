/*
 * Provides a serialisable vector that borrows its maths from `Vector3`. Operations convert to
 * `Vector3`, compute there and convert back implicitly, so the two types cannot drift apart in
 * behaviour.
 */
#pragma once

#include "base/math/Extentions.h"

#include <string>

namespace Valdrenne {

// Declared only, so that users of the vector need not include the reflection header.
template <class T>
class TypeBuilder;

/// A vector as saved data holds it: a JSON object of "x", "y" and "z". It converts to and from `Vector3`.
struct PVector3 {
    static void Describe(TypeBuilder<PVector3>& type);

    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr PVector3() = default;
    constexpr PVector3(float xValue, float yValue, float zValue) : x(xValue), y(yValue), z(zValue) {}
    // Left implicit, like the conversion below, so that `Vector3` results can be returned directly
    // as this type.
    constexpr PVector3(Vector3 v) : x(v.x), y(v.y), z(v.z) {}
    constexpr operator Vector3() const { return {x, y, z}; }

    static constexpr PVector3 zero() { return Vector3::Zero; }
    static constexpr PVector3 right() { return Vector3::Right; }
    static constexpr PVector3 up() { return Vector3::Up; }
    static constexpr PVector3 forward() { return Vector3::Forward; }

    float magnitude() const { return Vector3(*this).Length(); }
    constexpr float sqrMagnitude() const { return Vector3(*this).LengthSquared(); }
    PVector3 normalized() const { return Normalize(*this); }

    // The qualification is required: inside the class, the member `XY` hides the free function of
    // that name.
    constexpr PVector3 XY() const { return Valdrenne::XY(*this); }
    constexpr PVector3 YZ() const { return Valdrenne::YZ(*this); }
    constexpr PVector3 XZ() const { return Valdrenne::XZ(*this); }
    PVector3 XYN() const { return XY().normalized(); }
    PVector3 YZN() const { return YZ().normalized(); }
    PVector3 XZN() const { return XZ().normalized(); }

    static PVector3 Normalize(PVector3 v) { return Vector3(v).Normalized(); }
    static constexpr float Dot(PVector3 a, PVector3 b) { return Valdrenne::Dot(Vector3(a), Vector3(b)); }
    static constexpr PVector3 Cross(PVector3 a, PVector3 b) { return Valdrenne::Cross(Vector3(a), Vector3(b)); }
    static float Distance(PVector3 a, PVector3 b) { return (a - b).magnitude(); }

    // Converting the left operand selects the operator of `Vector3`. A plain `*this + other` would
    // call this function again without end.
    constexpr PVector3 operator+(PVector3 other) const { return Vector3(*this) + other; }
    constexpr PVector3 operator-(PVector3 other) const { return Vector3(*this) - other; }
    constexpr PVector3 operator*(float factor) const { return Vector3(*this) * factor; }
    constexpr PVector3 operator/(float divisor) const { return Vector3(*this) / divisor; }
    // Compares components exactly, with no tolerance for rounding.
    constexpr bool operator==(const PVector3&) const = default;

    /// As in "(1, 0.5, -2)".
    std::string ToString() const;
};

} // namespace Valdrenne
