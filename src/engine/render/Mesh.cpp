/*
 * Keeps a mesh's bounds, index check and interleaved vertices in step with its public lists.
 * `MarkChanged` refits the bounds and advances the revision; the other two are worked out when
 * first asked for and reused until the revision moves on. An edit without `MarkChanged` therefore
 * leaves old results in use.
 */
#include "engine/render/Mesh.h"

#include <algorithm>

namespace Valdrenne::Engine {

void Mesh::MarkChanged() {
    // Starts at the first position, because a default box could draw in the origin: positions at x
    // = 5 and x = 7 must give 5 to 7.
    Bounds = Positions.empty() ? Valdrenne::Bounds{} : Valdrenne::Bounds{Positions[0], Positions[0]};
    for (const Vector3 position : Positions) {
        Bounds.Encapsulate(position);
    }
    revision_.Advance();
}

void Mesh::Clear() {
    Positions.clear();
    Normals.clear();
    UVs.clear();
    Colors.clear();
    SubMeshes.clear();
    BoneWeights.clear();
    BindPoses.clear();
    MarkChanged();
}

bool Mesh::HasValidIndices() const {
    if (checkedRevision_ != revision_.Number()) {
        checkedRevision_ = revision_.Number();
        valid_ = std::ranges::all_of(SubMeshes, [&](const std::vector<std::uint32_t>& indices) {
            // The maximum of an empty list is undefined, so an empty sub-mesh is passed first.
            return indices.empty() || std::ranges::max(indices) < Positions.size();
        });
    }
    return valid_;
}

const std::vector<Vertex>& Mesh::Vertices() const {
    if (interleavedRevision_ == revision_.Number()) {
        return vertices_;
    }
    interleavedRevision_ = revision_.Number();
    // Resets every vertex to its defaults, which stay wherever a list is shorter than `Positions`.
    vertices_.assign(Positions.size(), {});
    for (std::size_t i = 0; i < vertices_.size(); ++i) {
        Vertex& vertex = vertices_[i];
        vertex.Position = Positions[i];
        if (i < Normals.size()) {
            vertex.Normal = Normals[i];
        }
        if (i < UVs.size()) {
            vertex.UV = UVs[i];
        }
        if (i < Colors.size()) {
            vertex.Color = Color32::From(Colors[i]);
        }
    }
    return vertices_;
}

} // namespace Valdrenne::Engine
