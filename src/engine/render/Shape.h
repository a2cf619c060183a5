#pragma once

#include "base/math/Matrix4.h"
#include "engine/render/Revision.h"
#include "engine/render/Vertex.h"

#include <span>
#include <vector>

namespace Valdrenne::Engine {

/// A view of the triangles that a renderer shows right now. Every index names a vertex.
struct Shape {
    const Revision* Source = nullptr; ///< Advances when the triangles change; null when there are none.
    std::span<const Vertex> Vertices;
    std::span<const std::vector<std::uint32_t>> SubMeshes;
    Matrix4 Model;
};

} // namespace Valdrenne::Engine
