#pragma once

#include "base/math/Bounds.h"

#include <algorithm>
#include <array>

namespace Valdrenne::Engine {

/// The part of the world that a projection shows.
class Frustum {
public:
    explicit Frustum(const Matrix4& viewProjection) {
        const Matrix4 rows = viewProjection.Transposed();
        for (int axis = 0; axis < 3; ++axis) {
            planes_[2 * axis] = rows.Columns[3] + rows.Columns[axis];
            planes_[2 * axis + 1] = rows.Columns[3] - rows.Columns[axis];
        }
    }

    /// May say yes to a box that lies just beyond a corner.
    bool Touches(const Bounds& box) const {
        const Vector3 center = box.Center();
        const Vector3 extents = box.Extents();
        return std::ranges::all_of(planes_, [&](Vector4 plane) {
            const Vector3 normal = ToVector3(plane);
            return Dot(normal, center) + Dot(Abs(normal), extents) + plane.w >= 0.0f;
        });
    }

private:
    std::array<Vector4, 6> planes_;
};

} // namespace Valdrenne::Engine
