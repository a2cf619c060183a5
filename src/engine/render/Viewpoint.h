#pragma once

#include "engine/render/Frustum.h"
#include "engine/scene/Layer.h"

namespace Valdrenne::Engine {

/// Where a pass looks from, and what it may see.
struct Viewpoint {
    Matrix4 ViewProjection;
    /// A position (w = 1), or for a parallel projection the direction towards the viewer (w = 0).
    Vector4 Eye;
    LayerMask Layers;
};

} // namespace Valdrenne::Engine
