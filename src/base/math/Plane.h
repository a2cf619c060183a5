#pragma once

#include "base/math/Ray.h"

#include <optional>

namespace Valdrenne {

/// The points p with `Dot(Normal, p) + Distance == 0`.
struct Plane {
    Vector3 Normal = Vector3::Up; ///< Of length 1.
    float Distance = 0.0f;

    static Plane FromNormalAndPoint(Vector3 normal, Vector3 point) {
        const Vector3 unit = normal.Normalized();
        return {unit, -Dot(unit, point)};
    }

    /// The normal faces the side from which the points run clockwise; it is zero when they lie on a line.
    static Plane FromPoints(Vector3 a, Vector3 b, Vector3 c) { return FromNormalAndPoint(Cross(b - a, c - a), a); }

    /// Positive on the side that the normal points to.
    constexpr float SignedDistance(Vector3 point) const { return Dot(Normal, point) + Distance; }
    constexpr Vector3 ClosestPoint(Vector3 point) const { return point - Normal * SignedDistance(point); }

    /// The distance along the ray to the plane; nothing when the ray runs parallel or points away.
    std::optional<float> Raycast(const Ray& ray) const {
        const float approach = Dot(Normal, ray.Direction);
        if (std::abs(approach) < 1e-7f) {
            return std::nullopt;
        }
        const float along = -SignedDistance(ray.Origin) / approach;
        return along >= 0.0f ? std::optional(along) : std::nullopt;
    }

    constexpr bool operator==(const Plane&) const = default;
};

} // namespace Valdrenne
