#pragma once

#include "engine/physics/Shapes.h"

#include <optional>
#include <span>

namespace Valdrenne::Engine {

/// The shortest move that takes one shape out of another.
struct Penetration {
    Vector3 Direction; ///< A unit vector.
    float Depth = 0;
};

/// How the convex hull of `a` gets out of that of `b`. Nothing when they are apart or only touch, which allows for
/// 2 mm of rounding. The depth is exact for two boxes, and otherwise an estimate from below. A side that holds a
/// capsule must hold nothing else.
std::optional<Penetration> Penetrate(std::span<const ConvexShape> a, std::span<const ConvexShape> b);

} // namespace Valdrenne::Engine
