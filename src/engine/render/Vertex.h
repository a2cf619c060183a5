#pragma once

#include "base/math/Vector2.h"
#include "base/math/Vector3.h"
#include "engine/render/Bitmap.h"

namespace Valdrenne::Engine {

/// The one layout in which everything reaches the GPU.
struct Vertex {
    Vector3 Position;
    Vector3 Normal = Vector3::Up;
    Vector2 UV;
    Color32 Color{255, 255, 255, 255};
};

} // namespace Valdrenne::Engine
