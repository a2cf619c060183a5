/*
 * Poses a mesh on the CPU and estimates where it is in the world. ShapeFor computes one matrix per
 * bone, blends every vertex with them and advances a revision so that the new pose can be told
 * from the last. WorldBounds instead moves cached boxes, one per bone, which spares it a pass over
 * the vertices. Both rely on VisitBones, so they agree on which bones move a vertex.
 */
#include "engine/render/SkinnedMeshRenderer.h"

#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace Valdrenne::Engine {
namespace {

/// Calls `visit(bone, weight)` for each bone that moves a vertex. The number of bind poses stands for no bone.
template <class Visitor>
void VisitBones(const Mesh& mesh, std::size_t vertex, Visitor visit) {
    const std::size_t none = mesh.BindPoses.size();
    if (vertex >= mesh.BoneWeights.size()) {
        // A vertex without weights follows the object itself at full weight.
        visit(none, 1.0f);
        return;
    }
    const BoneWeight& weights = mesh.BoneWeights[vertex];
    for (std::size_t slot = 0; slot < weights.Bones.size(); ++slot) {
        if (weights.Weights[slot] != 0.0f) {
            // An index beyond the bind poses also ends up at `none`: with 3 poses, bone 7 becomes
            // 3.
            visit(std::min(static_cast<std::size_t>(weights.Bones[slot]), none), weights.Weights[slot]);
        }
    }
}

template <class MatrixOfBone>
Vertex Pose(const Mesh& mesh, std::size_t index, const Vertex& rest, MatrixOfBone matrixOf) {
    Vertex posed{.Position = {}, .Normal = {}, .UV = rest.UV, .Color = rest.Color};
    VisitBones(mesh, index, [&](std::size_t bone, float weight) {
        // The const reference keeps a matrix returned by value alive, and avoids a copy when the
        // caller returns a reference.
        const Matrix4& matrix = matrixOf(bone);
        posed.Position += matrix.TransformPoint(rest.Position) * weight;
        posed.Normal += matrix.TransformVector(rest.Normal) * weight;
    });
    return posed;
}

void Include(std::optional<Bounds>& total, const Bounds& box) {
    // The first box becomes the total, so an empty total does not draw the origin in.
    total = total.value_or(box);
    total->Encapsulate(box);
}

} // namespace

void SkinnedMeshRenderer::Describe(TypeBuilder<SkinnedMeshRenderer>& type) {
    type.Inherits<ObjectRenderer>();
    type.Field("Mesh", &SkinnedMeshRenderer::Mesh);
    type.Field("Bones", &SkinnedMeshRenderer::Bones);
    type.Field("RootBone", &SkinnedMeshRenderer::RootBone);
}

Vertex SkinnedMeshRenderer::PosedVertex(std::size_t index) const {
    Vertex posed = Pose(*Mesh, index, Mesh->Vertices()[index], [this](std::size_t bone) { return BoneMatrix(bone); });
    posed.Normal = posed.Normal.Normalized();
    return posed;
}

Bounds SkinnedMeshRenderer::WorldBounds() const {
    std::optional<Bounds> total;
    if (Mesh) {
        const std::vector<std::optional<Bounds>>& boxes = BoneBoxes();
        for (std::size_t bone = 0; bone < boxes.size(); ++bone) {
            if (boxes[bone]) {
                Include(total, boxes[bone]->Transformed(BoneMatrix(bone)));
            }
        }
    }
    // Without a mesh or any boxed vertex, the bounds shrink to the object's position.
    return total.value_or(Bounds{Object()->Position(), Object()->Position()});
}

Shape SkinnedMeshRenderer::ShapeFor(const Camera&) {
    if (!Mesh || !Mesh->HasValidIndices()) {
        return {};
    }
    // The extra last matrix is for "no bone"; BoneMatrix answers that index with the object's own
    // matrix.
    std::vector<Matrix4> matrices(Mesh->BindPoses.size() + 1);
    for (std::size_t bone = 0; bone < matrices.size(); ++bone) {
        matrices[bone] = BoneMatrix(bone);
    }
    const std::vector<Vertex>& rest = Mesh->Vertices();
    posed_.resize(rest.size());
    for (std::size_t i = 0; i < rest.size(); ++i) {
        posed_[i] = Pose(*Mesh, i, rest[i], [&](std::size_t bone) -> const Matrix4& { return matrices[bone]; });
    }
    poseRevision_.Advance();
    // The vertices are already in world space, hence the identity. The shape only views `posed_`
    // and the mesh, so the next call overwrites what it shows.
    return {&poseRevision_, posed_, Mesh->SubMeshes, Matrix4::Identity};
}

Matrix4 SkinnedMeshRenderer::BoneMatrix(std::size_t bone) const {
    if (bone < Bones.size() && bone < Mesh->BindPoses.size() && Bones[bone]) {
        // Read from the right: the bind pose takes the vertex into the bone's space, then the bone
        // takes it to the world.
        return Bones[bone]->LocalToWorld() * Mesh->BindPoses[bone];
    }
    return Object()->LocalToWorld();
}

const std::vector<std::optional<Bounds>>& SkinnedMeshRenderer::BoneBoxes() const {
    const Revision& revision = Mesh->GetRevision();
    // The weak pointer yields null once the old mesh is gone, so a new mesh at the same address is
    // not mistaken for it.
    if (boxedMesh_.lock().get() != revision.Key() || boxedRevision_ != revision.Number()) {
        boxedMesh_ = revision.Watch();
        boxedRevision_ = revision.Number();
        boneBoxes_.assign(Mesh->BindPoses.size() + 1, std::nullopt);
        for (std::size_t i = 0; i < Mesh->Positions.size(); ++i) {
            const Vector3 position = Mesh->Positions[i];
            // The weight is ignored: even a slight pull puts the whole vertex into that bone's
            // box.
            VisitBones(*Mesh, i, [&](std::size_t bone, float) { Include(boneBoxes_[bone], {position, position}); });
        }
    }
    return boneBoxes_;
}

} // namespace Valdrenne::Engine
