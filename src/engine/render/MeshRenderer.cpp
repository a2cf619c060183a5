/*
 * Hands the shared mesh's geometry to the renderer, together with the object's current transform.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/scene/SceneObject.h"

namespace Valdrenne::Engine {

void MeshRenderer::Describe(TypeBuilder<MeshRenderer>& type) {
    type.Inherits<ObjectRenderer>();
    type.Field("Mesh", &MeshRenderer::Mesh);
    type.Field("Static", &MeshRenderer::Static);
}

Bounds MeshRenderer::WorldBounds() const {
    return (Mesh ? Mesh->Bounds : Bounds{}).Transformed(Object()->LocalToWorld());
}

Shape MeshRenderer::ShapeFor(const Camera&) {
    // Checked before anything is interleaved: a missing mesh, or one with an index past its
    // positions, gives an empty shape.
    if (!Mesh || !Mesh->HasValidIndices()) {
        return {};
    }
    return {&Mesh->GetRevision(), Mesh->Vertices(), Mesh->SubMeshes, Object()->LocalToWorld()};
}

} // namespace Valdrenne::Engine
