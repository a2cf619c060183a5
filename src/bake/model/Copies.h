#pragma once

#include "bake/model/Noise.h"
#include "bake/model/Source.h"
#include "base/math/Matrix4.h"

#include <vector>

namespace Valdrenne::Bake {

/// One appearance of a part.
struct Copy {
    Matrix4 Placement; ///< From the part's own space into its parent's.
    Noise Chance;
};

/// Where a part appears, from its `Scale`, `Rotate`, `At`, `Scatter`, `Ring`, `Repeat`, `Grid` and `Places`.
std::vector<Copy> ReadCopies(const Source& part, Noise noise);

} // namespace Valdrenne::Bake
