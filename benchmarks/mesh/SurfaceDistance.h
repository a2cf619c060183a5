#pragma once

#include "base/math/Vector3.h"

#include <cstdint>
#include <span>
#include <vector>

namespace Valdrenne::Bench {

struct Distances {
    double Mean = 0.0;
    double Largest = 0.0;
};

/// How far each point lies from a surface of triangles: the exact distance to the nearest point of the nearest
/// triangle, found through a grid of cells so that only the triangles near a point are tried. It measures the
/// toolkit's reduction and meshoptimizer's in the same way, from the original's vertices.
Distances PointsToSurface(std::span<const Vector3> points, std::span<const Vector3> positions,
                          std::span<const std::uint32_t> indices);

} // namespace Valdrenne::Bench
