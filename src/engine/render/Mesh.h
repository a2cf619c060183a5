#pragma once

#include "base/math/Math.h"
#include "engine/assets/Asset.h"
#include "engine/render/Revision.h"
#include "engine/render/Vertex.h"

#include <array>
#include <cstdint>
#include <vector>

namespace Valdrenne::Engine {

/// The bones that move one vertex, as indices into `Mesh::BindPoses`.
struct BoneWeight {
    std::array<int, 4> Bones{};
    std::array<float, 4> Weights{1.0f, 0.0f, 0.0f, 0.0f};

    bool operator==(const BoneWeight&) const = default;
};

/// Triangles with clockwise front faces. Every vertex list but `Positions` may be left empty.
class Mesh final : public Asset {
public:
    std::vector<Vector3> Positions;
    std::vector<Vector3> Normals;
    std::vector<Vector2> UVs;
    std::vector<Color> Colors;                         ///< sRGB; white where missing.
    std::vector<std::vector<std::uint32_t>> SubMeshes; ///< Three indices a triangle; one list for each material.
    std::vector<BoneWeight> BoneWeights;
    std::vector<Matrix4> BindPoses; ///< From the mesh's space to each bone's.
    Valdrenne::Bounds Bounds;

    /// Call once the lists are filled and after every change: fits `Bounds` to the positions, and has the mesh
    /// uploaded again.
    void MarkChanged();
    /// Empties every list.
    void Clear();

    /// Whether every index names a vertex. Other meshes are not drawn.
    bool HasValidIndices() const;
    /// The vertex lists interleaved, with defaults for what they leave out.
    const std::vector<Vertex>& Vertices() const;
    const Revision& GetRevision() const { return revision_; }

private:
    Revision revision_;
    mutable std::uint64_t checkedRevision_ = 0;
    mutable bool valid_ = false;
    mutable std::uint64_t interleavedRevision_ = 0;
    mutable std::vector<Vertex> vertices_;
};

} // namespace Valdrenne::Engine
