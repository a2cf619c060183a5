#pragma once

#include "engine/physics/Shapes.h"

namespace Valdrenne::Engine {

/// How a capsule lies relative to a shape.
struct Separation {
    float Distance = 0; ///< Between the two surfaces. Negative: how far the capsule must go along `Normal` to be free.
    Vector3 Normal;     ///< Unit vector from the shape towards the capsule.
    Vector3 Point;      ///< The point of the shape nearest to the capsule.
};

/// Exact while the capsule's segment is outside the shape; deeper in, it gives a way out that need not be the
/// shortest.
Separation Separate(const CapsuleShape& capsule, const ConvexShape& shape);

} // namespace Valdrenne::Engine
