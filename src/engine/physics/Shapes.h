#pragma once

#include "base/math/Bounds.h"
#include "base/math/Quaternion.h"
#include "base/math/Vector3.h"

#include <array>
#include <variant>

namespace Valdrenne::Engine {

/// Every point within `Radius` of a segment. It is a sphere when the ends meet, and a point when it has no radius
/// either.
struct CapsuleShape {
    Vector3 A;
    Vector3 B;
    float Radius = 0;

    CapsuleShape Moved(Vector3 offset) const { return {A + offset, B + offset, Radius}; }
};

struct BoxShape {
    BoxShape(Vector3 center, Vector3 halfSize, Quaternion rotation = {});

    /// A direction in the box's own axes, and back.
    Vector3 ToLocal(Vector3 v) const { return {Dot(v, Axes[0]), Dot(v, Axes[1]), Dot(v, Axes[2])}; }
    Vector3 ToWorld(Vector3 v) const { return Axes[0] * v.x + Axes[1] * v.y + Axes[2] * v.z; }

    /// Bits 0, 1 and 2 of the index choose the positive side along x, y and z.
    Vector3 Corner(int index) const;

    Vector3 Center;
    Vector3 HalfSize;
    std::array<Vector3, 3> Axes;
};

/// Collides from both sides.
struct TriangleShape {
    Vector3 A;
    Vector3 B;
    Vector3 C;

    /// Towards the side from which the corners run clockwise. Its length is twice the area.
    Vector3 AreaNormal() const { return Cross(B - A, C - A); }
};

/// One convex piece of a collider, in world space.
using ConvexShape = std::variant<CapsuleShape, BoxShape, TriangleShape>;

Bounds BoundsOf(const CapsuleShape& capsule);
Bounds BoundsOf(const BoxShape& box);
Bounds BoundsOf(const TriangleShape& triangle);
Bounds BoundsOf(const ConvexShape& shape);

/// False when its place or size is infinite or not a number.
bool IsUsable(const ConvexShape& shape);

} // namespace Valdrenne::Engine
