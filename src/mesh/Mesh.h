#pragma once

#include "engine/render/ObjectRenderer.h"
#include "engine/scene/SceneObject.h"

#include <optional>

// The editable mesh of the authoring tools. Faces, vertices, bones and materials are shared by identity: two
// vertices at one place are two vertices until an operation merges them.
namespace Valdrenne::Util {

struct BoneIndex {
    int index = 0; ///< Scratch: its place in the mesh at the last export.
    Ref<Engine::SceneObject> tr;
    Matrix4 bind; ///< From the mesh's space to the bone's.
};
using BonePtr = std::shared_ptr<BoneIndex>;

struct BoneWeight {
    BonePtr bone;
    float weight = 0.0f;

    bool operator==(const BoneWeight&) const = default;
};

/// A list that vertices may share, and that is therefore replaced rather than changed.
class BoneWeights {
public:
    BoneWeights() = default;
    BoneWeights(std::vector<BoneWeight> weights) {
        if (!weights.empty()) {
            list_ = std::make_shared<const std::vector<BoneWeight>>(std::move(weights));
        }
    }

    std::size_t size() const { return list_ ? list_->size() : 0; }
    const BoneWeight* begin() const { return list_ ? list_->data() : nullptr; }
    const BoneWeight* end() const { return begin() + size(); }
    const BoneWeight& operator[](std::size_t i) const { return begin()[i]; }

private:
    std::shared_ptr<const std::vector<BoneWeight>> list_;
};

struct Vertex {
    int index = 0; ///< Scratch: its place in the mesh at the last export.
    Vector3 pos;
    Vector3 normal;
    Vector2 uv;
    /// None for a vertex of a mesh that has no colours, which the engine draws white. An imported mesh keeps what
    /// it had, and one exported without any colour comes back without colours, not black and clear.
    std::optional<Color> color;
    BoneWeights weights;
};
using VertexPtr = std::shared_ptr<Vertex>;
using MaterialPtr = std::shared_ptr<Engine::Material>;

struct Face {
    MaterialPtr mt;
    VertexPtr v0; ///< The corners, in winding order.
    VertexPtr v1;
    VertexPtr v2;
};
using FacePtr = std::shared_ptr<Face>;

/// Whether there is a face with three corners. The operations pass over any other.
inline bool IsWhole(const FacePtr& face) {
    return face && face->v0 && face->v1 && face->v2;
}

/// Whatever a face or a weight names should be in these lists too.
struct Mesh {
    Ref<Engine::ObjectRenderer> renderer; ///< Where it was imported from.
    std::vector<FacePtr> faces;
    std::vector<VertexPtr> vertices;
    std::vector<BonePtr> bones;
    std::vector<MaterialPtr> materials;
};
using MeshPtr = std::shared_ptr<Mesh>;

} // namespace Valdrenne::Util
