#include "engine/physics/Sweep.h"

#include "engine/physics/Separation.h"

#include <algorithm>
#include <cmath>

namespace Valdrenne::Engine {
namespace {

/// Surfaces this close are touching.
constexpr float TouchDistance = 1e-4f;
/// The sine of the angle below which a move counts as running along a surface.
constexpr float GrazingRate = 1e-3f;
/// A swept shape needs some thickness, or it has no normal when it lands.
constexpr float MinRadius = 1e-3f;
/// Lets a ray along the edge between two triangles hit them, and not slip through by rounding.
constexpr float EdgeSlack = 1e-5f;
constexpr int MaxAdvances = 32;

std::optional<Impact> CastRay(Vector3 origin, Vector3 direction, float distance, const BoxShape& box) {
    const Vector3 start = box.ToLocal(origin - box.Center);
    const Vector3 heading = box.ToLocal(direction);
    Impact entry{.Normal = direction == Vector3::Zero ? Vector3::Up : -direction};
    float exit = distance;
    for (int axis = 0; axis < 3; ++axis) {
        if (heading[axis] == 0) {
            if (std::abs(start[axis]) > box.HalfSize[axis] + EdgeSlack) {
                return std::nullopt;
            }
            continue;
        }
        const float side = heading[axis] > 0 ? -1.0f : 1.0f;
        const float reached = (side * box.HalfSize[axis] - start[axis]) / heading[axis];
        if (reached >= entry.Distance) {
            entry.Distance = reached;
            entry.Normal = box.Axes[axis] * side;
        }
        exit = std::min(exit, (-side * box.HalfSize[axis] - start[axis]) / heading[axis]);
    }
    if (entry.Distance > exit) {
        return std::nullopt;
    }
    entry.Point = origin + direction * entry.Distance;
    return entry;
}

std::optional<Impact> CastRay(Vector3 origin, Vector3 direction, float distance, const TriangleShape& triangle) {
    const Vector3 normal = triangle.AreaNormal();
    const float rate = Dot(direction, normal);
    if (rate == 0) {
        return std::nullopt;
    }
    const Vector3 toCorner = triangle.A - origin;
    const float reached = Dot(toCorner, normal) / rate;
    const Vector3 moment = Cross(toCorner, direction);
    const float towardsB = Dot(triangle.C - triangle.A, moment) / rate;
    const float towardsC = Dot(triangle.A - triangle.B, moment) / rate;
    if (reached < 0 || reached > distance || std::min({towardsB, towardsC, 1 - towardsB - towardsC}) < -EdgeSlack) {
        return std::nullopt;
    }
    return Impact{reached, normal / std::copysign(normal.Length(), -rate), origin + direction * reached};
}

/// Steps up to the plane that separates the two shapes, again and again. The distance between convex shapes is convex
/// along a straight move, so this is Newton's method from the safe side: it never passes the first contact.
std::optional<Impact> Advance(const CapsuleShape& capsule, Vector3 direction, float distance, const ConvexShape& shape,
                              StartContact start) {
    float moved = 0;
    for (int advances = 0;; ++advances) {
        const Separation gap = Separate(capsule.Moved(direction * moved), shape);
        const float rate = -Dot(gap.Normal, direction);
        if (start == StartContact::WhenClosingIn && rate < GrazingRate) {
            return std::nullopt;
        }
        if (gap.Distance <= TouchDistance || advances == MaxAdvances) {
            return Impact{moved, gap.Normal, gap.Point};
        }
        if (gap.Distance > rate * (distance - moved)) {
            return std::nullopt;
        }
        moved += gap.Distance / rate;
    }
}

} // namespace

std::optional<Impact> Sweep(const CapsuleShape& capsule, Vector3 direction, float distance, const ConvexShape& shape,
                            StartContact start) {
    if (capsule.Radius >= MinRadius) {
        return Advance(capsule, direction, distance, shape, start);
    }
    if (capsule.A != capsule.B) {
        return Advance({capsule.A, capsule.B, MinRadius}, direction, distance, shape, start);
    }
    if (const auto* box = std::get_if<BoxShape>(&shape)) {
        return CastRay(capsule.A, direction, distance, *box);
    }
    if (const auto* triangle = std::get_if<TriangleShape>(&shape)) {
        return CastRay(capsule.A, direction, distance, *triangle);
    }
    return Advance(capsule, direction, distance, shape, start);
}

} // namespace Valdrenne::Engine
