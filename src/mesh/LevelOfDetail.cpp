#include "mesh/LevelOfDetail.h"

#include "base/Logger.h"
#include "mesh/Clone.h"
#include "mesh/EdgeGraph.h"
#include "mesh/IndexMap.h"

namespace Valdrenne::Util::MeshTool {
namespace {

std::size_t CollapseCount(std::size_t vertexCount, float bias) {
    const auto count = static_cast<float>(vertexCount);
    const float wanted = (1.0f - bias) * count;
    return std::isfinite(wanted) && wanted > 0.0f ? static_cast<std::size_t>(std::min(wanted, count)) : 0;
}

/// The faces by vertex index; nothing when one names a vertex that is not in the list.
std::optional<std::vector<EdgeGraph::Triangle>> IndexFaces(const Mesh& mesh) {
    const IndexMap places(mesh.vertices);
    std::vector<EdgeGraph::Triangle> triangles;
    triangles.reserve(mesh.faces.size());
    for (const FacePtr& face : mesh.faces) {
        if (!IsWhole(face)) {
            return std::nullopt;
        }
        triangles.push_back({places.Find(face->v0), places.Find(face->v1), places.Find(face->v2)});
        if (std::ranges::min(triangles.back()) == IndexMap::None) {
            return std::nullopt;
        }
    }
    return triangles;
}

} // namespace

// The graph works on indices into the original, and only what is left at the end is copied.
MeshPtr GetLODMeshData(const MeshPtr& md, float bias) {
    if (!md) {
        return nullptr;
    }
    const auto triangles = IndexFaces(*md);
    if (!triangles) {
        Logger::Error("GetLODMeshData: a face names a vertex that the mesh does not have");
        return nullptr;
    }
    std::vector<Vector3> positions;
    positions.reserve(md->vertices.size());
    for (const VertexPtr& vertex : md->vertices) {
        positions.push_back(vertex ? vertex->pos : Vector3::Zero);
    }

    EdgeGraph graph(std::move(positions), *triangles);
    for (std::size_t left = CollapseCount(md->vertices.size(), bias); left > 0 && graph.CollapseShortest(); --left) {
    }

    // Only the vertices and faces that are left are copied, as a deep copy of a mesh holding just those would copy
    // them: the same materials, copies of the bones that the weights name, and faces naming the copied vertices. A
    // corner names a vertex that is left, since a merged vertex is followed to the one it was merged into; and the
    // graph names each vertex by its first place in the list, so no vertex left before it is the same object.
    const auto copy = std::make_shared<Mesh>();
    copy->renderer = md->renderer;
    copy->materials = Clone(md->materials);
    copy->bones = Clone(md->bones);
    std::vector<VertexPtr> left;
    std::vector<int> placeLeft(md->vertices.size(), IndexMap::None);
    for (int vertex = 0; vertex < std::ssize(md->vertices); ++vertex) {
        if (graph.HasVertex(vertex)) {
            placeLeft[vertex] = static_cast<int>(left.size());
            left.push_back(md->vertices[vertex]);
        }
    }
    copy->vertices = Clone(left, *md, *copy);

    // A material that is not in the list comes out as null, as in a deep copy.
    const IndexMap materials(md->materials);
    const auto corner = [&](int face, int which) {
        return copy->vertices[placeLeft[graph.Successor((*triangles)[face][which])]];
    };
    for (int face = 0; face < std::ssize(md->faces); ++face) {
        if (graph.HasFace(face)) {
            const MaterialPtr& material = md->faces[face]->mt;
            copy->faces.push_back(
                std::make_shared<Face>(materials.Find(material) != IndexMap::None ? material : nullptr, corner(face, 0),
                                       corner(face, 1), corner(face, 2)));
        }
    }
    return copy;
}

std::vector<MeshPtr> GetLODMeshDatas(const std::vector<MeshPtr>& mds, float bias) {
    std::vector<MeshPtr> reduced;
    for (const MeshPtr& md : mds) {
        reduced.push_back(bias >= 1.0f ? md : GetLODMeshData(md, bias));
    }
    return reduced;
}

} // namespace Valdrenne::Util::MeshTool
