#pragma once

#include "base/math/Vector3.h"

#include <vector>

namespace Valdrenne::Engine {

enum class NavPathStatus {
    Complete,
    Partial, ///< The goal is out of reach or off the mesh: the path ends as near to it as it can.
    Invalid  ///< The start is not on the mesh: there are no corners.
};

struct NavPath {
    NavPathStatus Status = NavPathStatus::Invalid;
    std::vector<Vector3> Corners; ///< From the start to the end, both moved onto the mesh.
};

} // namespace Valdrenne::Engine
