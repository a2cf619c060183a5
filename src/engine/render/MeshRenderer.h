#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/ObjectRenderer.h"

namespace Valdrenne::Engine {

/// Shows a rigid mesh at its object's place.
class MeshRenderer final : public ObjectRenderer {
public:
    static void Describe(TypeBuilder<MeshRenderer>& type);

    std::shared_ptr<Engine::Mesh> Mesh;
    /// Scenery that is expected to stay as it is, and so is drawn together with its neighbours. It may still be
    /// hidden, moved or given another look; it is then drawn by itself.
    bool Static = false;

    Bounds WorldBounds() const override;
    Shape ShapeFor(const Camera& camera) override;
};

} // namespace Valdrenne::Engine
