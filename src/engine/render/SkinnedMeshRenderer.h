#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/ObjectRenderer.h"

namespace Valdrenne::Engine {

/// Shows a mesh bent by bones. The skin is posed on the CPU, once for all passes: on a software rasteriser that is
/// cheaper than a vertex shader that looks up bone matrices.
class SkinnedMeshRenderer final : public ObjectRenderer {
public:
    static void Describe(TypeBuilder<SkinnedMeshRenderer>& type);

    std::shared_ptr<Engine::Mesh> Mesh;
    /// One for each of the mesh's bind poses. What hangs on a missing bone stays in the bind pose.
    std::vector<Ref<SceneObject>> Bones;
    Ref<SceneObject> RootBone;

    /// Where one of the mesh's vertices is in the world now.
    Vertex PosedVertex(std::size_t index) const;

    Bounds WorldBounds() const override;
    Shape ShapeFor(const Camera& camera) override;

private:
    /// From the mesh's space to the world, for what hangs on that bone.
    Matrix4 BoneMatrix(std::size_t bone) const;
    /// For each bone, and last for no bone, the box around its vertices in the mesh's space.
    const std::vector<std::optional<Bounds>>& BoneBoxes() const;

    std::vector<Vertex> posed_;
    Revision poseRevision_;
    mutable std::vector<std::optional<Bounds>> boneBoxes_;
    mutable std::weak_ptr<const void> boxedMesh_;
    mutable std::uint64_t boxedRevision_ = 0;
};

} // namespace Valdrenne::Engine
