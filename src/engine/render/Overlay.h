#pragma once

#include "engine/render/Vertex.h"

#include <cstdint>
#include <span>

namespace Valdrenne::Engine {

class Material;
class Texture;

/// Takes the interface's triangles, which are blended over the scene in the order given. Positions are window
/// pixels from the lower left corner; colours are not premultiplied. Shaders of the interface may read `Normal`
/// as three more numbers.
class Overlay {
public:
    /// A run of indices that share a look.
    struct Batch {
        std::uint32_t FirstIndex = 0;
        std::uint32_t IndexCount = 0;
        const Engine::Texture* Texture = nullptr;   ///< Becomes "_MainTex"; null is plain white.
        const Engine::Material* Material = nullptr; ///< Null multiplies the texture by the vertex colour.
    };

    virtual void Draw(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices,
                      std::span<const Batch> batches) = 0;

protected:
    ~Overlay() = default;
};

} // namespace Valdrenne::Engine
