#pragma once

#include "base/math/Bounds.h"
#include "engine/render/gl/Device.h"

namespace Valdrenne::Engine {

/// A draw call with the place that it covers, by which it is sorted and lit.
struct DrawItem {
    Gl::DrawCall Call;
    Bounds Box;
};

} // namespace Valdrenne::Engine
