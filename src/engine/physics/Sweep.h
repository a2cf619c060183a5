#pragma once

#include "engine/physics/Shapes.h"

#include <optional>

namespace Valdrenne::Engine {

/// Where a moving shape first touches another.
struct Impact {
    float Distance = 0; ///< How far it had moved.
    Vector3 Normal;     ///< Unit vector from the touched shape towards the moving one.
    Vector3 Point;      ///< On the touched shape.
};

/// What a sweep makes of a shape that it touches or overlaps before it has moved.
enum class StartContact {
    Report,       ///< Always an impact at distance 0, as a cast needs.
    WhenClosingIn ///< An impact only when the move leads further in, so that sliding along it or leaving it is free.
};

/// Moves the capsule by up to `distance` along the unit vector `direction`. A capsule that is a point casts a ray.
std::optional<Impact> Sweep(const CapsuleShape& capsule, Vector3 direction, float distance, const ConvexShape& shape,
                            StartContact start = StartContact::Report);

} // namespace Valdrenne::Engine
