/*
 * Keeps an axis-aligned box as two opposite corners and derives centre, size and extents from them
 * on demand. Nothing reorders the corners, so callers must keep `Min` at or below `Max` on every
 * axis. Containment goes through the clamp in `ClosestPoint`, while growth and intersection work
 * on the corners directly.
 */
#pragma once

#include "base/math/Matrix4.h"

namespace Valdrenne {

/// An axis-aligned box; by default the point at the origin. Its faces count as inside.
struct Bounds {
    Vector3 Min;
    Vector3 Max;

    static constexpr Bounds FromCenterAndSize(Vector3 center, Vector3 size) {
        return {center - size * 0.5f, center + size * 0.5f};
    }

    constexpr Vector3 Center() const { return (Min + Max) * 0.5f; }
    constexpr Vector3 Size() const { return Max - Min; }
    constexpr Vector3 Extents() const { return Size() * 0.5f; }

    // A point counts as a box of zero size. Growing a default box keeps the origin inside, so
    // start from the first point instead.
    constexpr void Encapsulate(Vector3 point) { Encapsulate(Bounds{point, point}); }
    constexpr void Encapsulate(const Bounds& other) {
        Min = Valdrenne::Min(Min, other.Min);
        Max = Valdrenne::Max(Max, other.Max);
    }

    /// With every face moved outward by `margin`.
    constexpr Bounds Expanded(float margin) const { return {Min - Vector3::One * margin, Max + Vector3::One * margin}; }

    constexpr Vector3 ClosestPoint(Vector3 point) const { return Valdrenne::Max(Min, Valdrenne::Min(Max, point)); }
    constexpr bool Contains(Vector3 point) const { return ClosestPoint(point) == point; }

    constexpr bool Intersects(const Bounds& other) const {
        return Min.x <= other.Max.x && Max.x >= other.Min.x && Min.y <= other.Max.y && Max.y >= other.Min.y &&
               Min.z <= other.Max.z && Max.z >= other.Min.z;
    }

    /// The smallest box around this one's transformed corners.
    Bounds Transformed(const Matrix4& matrix) const {
        const Vector3 center = matrix.TransformPoint(Center());
        const Vector3 half = Extents();
        // A column's absolute value is how far one unit of that local axis can reach along each
        // world axis. A cube of half size 1 turned 45 degrees about y reaches 0.707 + 0.707 =
        // 1.414 along x.
        const Vector3 reach = Abs(ToVector3(matrix.Columns[0])) * half.x + Abs(ToVector3(matrix.Columns[1])) * half.y +
                              Abs(ToVector3(matrix.Columns[2])) * half.z;
        return {center - reach, center + reach};
    }

    constexpr bool operator==(const Bounds&) const = default;
};

} // namespace Valdrenne
