/*
 * Edits meshes in place or builds new ones through shared pointers, without any vertex indices. A
 * mesh's faces point at the same vertex objects as its vertex list, so a change to a vertex shows
 * in whatever else holds it. Vertex merging therefore first redirects the faces and then shortens
 * the list, while the normal functions read positions through the faces and write the results into
 * the shared vertices. Null meshes are skipped.
 */
#include "mesh/Edit.h"

#include "mesh/Grouping.h"
#include "mesh/IndexMap.h"

#include <algorithm>

namespace Valdrenne::Util::MeshTool {
namespace {

constexpr float MergeDistance = 0.001f;

// Equality is that of the pointers, so two vertices with the same data but separate objects both
// go in.
template <class Pointer>
void AddOnce(std::vector<Pointer>& list, const Pointer& element) {
    if (std::ranges::find(list, element) == list.end()) {
        list.push_back(element);
    }
}

} // namespace

std::string GetInfoString(const MeshPtr& md) {
    return GetInfoString(std::vector{md});
}

// A vertex that two of the meshes share is counted for each of them.
std::string GetInfoString(const std::vector<MeshPtr>& mds) {
    std::size_t vertices = 0;
    std::size_t faces = 0;
    for (const MeshPtr& md : mds) {
        if (md) {
            vertices += md->vertices.size();
            faces += md->faces.size();
        }
    }
    return " Vertices " + std::to_string(vertices) + " Faces " + std::to_string(faces);
}

void AddFace(const MeshPtr& ms, const FacePtr& face) {
    if (ms && IsWhole(face)) {
        AddOnce(ms->faces, face);
        AddOnce(ms->vertices, face->v0);
        AddOnce(ms->vertices, face->v1);
        AddOnce(ms->vertices, face->v2);
    }
}

// With t = 0.25, {A: 1} and {A: 0.5, B: 0.5} give A = 0.75 + 0.125 = 0.875 and B = 0.125. At t = 0
// the bones of `bw1` still appear, with a share of zero.
BoneWeights LerpBoneWeight(const BoneWeights& bw0, const BoneWeights& bw1, float t) {
    std::vector<BoneWeight> blended;
    const auto add = [&blended](const BoneWeights& weights, float share) {
        for (const auto& [bone, weight] : weights) {
            if (const auto kept = std::ranges::find(blended, bone, &BoneWeight::bone); kept != blended.end()) {
                kept->weight += weight * share;
            } else {
                blended.push_back({bone, weight * share});
            }
        }
    };
    add(bw0, 1.0f - Math::Clamp01(t));
    add(bw1, Math::Clamp01(t));
    // A total order, so that a weight that is not a number cannot derail the sort.
    std::ranges::sort(blended, [](float a, float b) { return std::strong_order(a, b) > 0; }, &BoneWeight::weight);
    return blended;
}

// Faces and vertices are appended without a search, which keeps large meshes quick but lists them
// twice if a mesh is given twice. Since they are not copied, editing the result edits the inputs.
MeshPtr CombineMeshs(const std::vector<MeshPtr>& mds) {
    const auto combined = std::make_shared<Mesh>();
    for (const MeshPtr& md : mds) {
        if (!md) {
            continue;
        }
        for (const MaterialPtr& material : md->materials) {
            AddOnce(combined->materials, material);
        }
        for (const BonePtr& bone : md->bones) {
            AddOnce(combined->bones, bone);
        }
        combined->faces.insert(combined->faces.end(), md->faces.begin(), md->faces.end());
        combined->vertices.insert(combined->vertices.end(), md->vertices.begin(), md->vertices.end());
    }
    return combined;
}

void MergeVertex(const MeshPtr& md) {
    if (!md) {
        return;
    }
    // A position that is not finite is near to nothing.
    std::vector<VertexPtr> vertices;
    std::vector<Vector3> positions;
    for (const VertexPtr& vertex : md->vertices) {
        if (vertex && IsFinite(vertex->pos)) {
            vertices.push_back(vertex);
            positions.push_back(vertex->pos);
        }
    }
    const Groups groups = GroupPoints(positions, MergeDistance, [&positions](int a, int b) {
        return Distance(positions[a], positions[b]) < MergeDistance;
    });

    const IndexMap places(vertices);
    // Vertices left out of the grouping, and corners that the mesh does not list, stand for
    // themselves.
    const auto survivorOf = [&](const VertexPtr& vertex) -> const VertexPtr& {
        const int place = places.Find(vertex);
        return place == IndexMap::None ? vertex : vertices[groups.First[groups.OfPoint[place]]];
    };
    for (const FacePtr& face : md->faces) {
        if (face) {
            *face = {face->mt, survivorOf(face->v0), survivorOf(face->v1), survivorOf(face->v2)};
        }
    }
    // The lookup works on the separate `vertices` list, so it stays valid while this one shrinks.
    // Faces whose corners have fallen together are kept.
    std::erase_if(md->vertices, [&](const VertexPtr& vertex) { return survivorOf(vertex) != vertex; });
}

void CalcMeshNormal(const MeshPtr& ms) {
    if (!ms) {
        return;
    }
    struct Around {
        Vector3 Sum;
        int Faces = 0;
    };
    // Sums are gathered by place in the vertex list, so a corner that the list lacks adds nothing.
    const IndexMap places(ms->vertices);
    std::vector<Around> around(ms->vertices.size());
    for (const FacePtr& face : ms->faces) {
        if (!IsWhole(face)) {
            continue;
        }
        // Both edges start at `v1`, which reverses the cross product taken in `RecalcNormal`.
        // Normalising it first gives a large face no more say than a small one.
        const Vector3 normal = Cross(face->v0->pos - face->v1->pos, face->v2->pos - face->v1->pos).Normalized();
        const int corners[] = {places.Find(face->v0), places.Find(face->v1), places.Find(face->v2)};
        for (const int& corner : corners) {
            // A vertex that stands twice in a face counts it once.
            if (corner != IndexMap::None && std::ranges::find(corners, corner) == &corner) {
                around[corner].Sum += normal;
                ++around[corner].Faces;
            }
        }
    }
    for (const VertexPtr& vertex : ms->vertices) {
        if (vertex) {
            const auto [sum, faces] = around[places.Find(vertex)];
            vertex->normal = faces > 0 ? (sum / static_cast<float>(faces)).Normalized() : Vector3::Zero;
        }
    }
}

void CalcMeshNormals(const std::vector<MeshPtr>& mds) {
    std::ranges::for_each(mds, CalcMeshNormal);
}

void RecalcNormal(const MeshPtr& md) {
    if (!md) {
        return;
    }
    const auto changeNormals = [&md](auto change) {
        for (const VertexPtr& vertex : md->vertices) {
            if (vertex) {
                vertex->normal = change(vertex->normal);
            }
        }
    };
    // The vertices themselves hold the running sums, so old normals must be cleared first or they
    // would count as one more face.
    changeNormals([](Vector3) { return Vector3::Zero; });
    for (const FacePtr& face : md->faces) {
        if (IsWhole(face)) {
            const Vector3 normal = Cross(face->v1->pos - face->v0->pos, face->v2->pos - face->v0->pos).Normalized();
            face->v0->normal += normal;
            face->v1->normal += normal;
            face->v2->normal += normal;
        }
    }
    changeNormals([](Vector3 sum) { return sum.Normalized(); });
}

// Sides share no vertices, so each keeps its own flat normal and the edges look sharp.
// `MergeVertex` on a cube of size 1 would leave 8 of the 24 vertices and lose that.
MeshPtr GetBlockMesh(Vector3 pos, float size, Color clr, const MaterialPtr& material) {
    struct Side {
        Vector3 Normal;
        Vector3 Corners[4];
    };
    static constexpr Side Sides[] = {
        {Vector3::Up, {{-1, 1, 1}, {1, 1, 1}, {1, 1, -1}, {-1, 1, -1}}},
        {Vector3::Down, {{-1, -1, -1}, {1, -1, -1}, {1, -1, 1}, {-1, -1, 1}}},
        {Vector3::Right, {{1, 1, -1}, {1, 1, 1}, {1, -1, 1}, {1, -1, -1}}},
        {Vector3::Left, {{-1, -1, -1}, {-1, -1, 1}, {-1, 1, 1}, {-1, 1, -1}}},
        {Vector3::Forward, {{1, 1, 1}, {-1, 1, 1}, {-1, -1, 1}, {1, -1, 1}}},
        {Vector3::Back, {{1, -1, -1}, {-1, -1, -1}, {-1, 1, -1}, {1, 1, -1}}},
    };

    const auto block = std::make_shared<Mesh>();
    block->materials = {material};
    for (const Side& side : Sides) {
        // Corners are in half edges: with `pos.x` = 1 and `size` = 0.5, x is 0.75 or 1.25.
        for (const Vector3 corner : side.Corners) {
            block->vertices.push_back(std::make_shared<Vertex>(
                Vertex{.pos = pos + corner * (size / 2.0f), .normal = side.Normal, .color = clr}));
        }
        // Taken after the side's four vertices are in, since growing the vector could invalidate
        // the iterator. Both triangles run the same way round the quad and share the diagonal from
        // corner 0 to corner 2.
        const auto quad = block->vertices.end() - 4;
        block->faces.push_back(std::make_shared<Face>(material, quad[0], quad[1], quad[2]));
        block->faces.push_back(std::make_shared<Face>(material, quad[2], quad[3], quad[0]));
    }
    return block;
}

} // namespace Valdrenne::Util::MeshTool
