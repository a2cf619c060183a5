#pragma once

#include "engine/render/Vertex.h"
#include "engine/render/gl/Object.h"

#include <cstdint>
#include <span>

namespace Valdrenne::Engine::Gl {

enum class Primitive { Triangles, Lines };

/// Vertices and indices on the GPU. Either may be replaced at any time without waiting for earlier draws.
class Geometry {
public:
    Geometry();

    void SetVertices(std::span<const Vertex> vertices);
    void SetIndices(std::span<const std::uint32_t> indices);
    void Draw(Primitive primitive, std::uint32_t firstIndex, std::uint32_t indexCount) const;

private:
    Object layout_{Object::Kind::VertexArray};
    Object vertices_{Object::Kind::Buffer};
    Object indices_{Object::Kind::Buffer};
};

} // namespace Valdrenne::Engine::Gl
