/*
 * Answers geometric questions about triangles, spheres and boxes, and sorts triangle lists.
 * `GetPolys` flattens a mesh into world-space points, three to a triangle, and the filters after
 * it take and return that same form, so they can be chained. Triangles are kept or dropped whole,
 * never cut.
 */
#include "mesh/Geometry.h"

#include "base/Logger.h"

namespace Valdrenne::Util {

// Members are initialised in their declared order, so the points must stay declared before the
// edges, and the edges before the products. `d` is minus the squared length of the edges' cross
// product, hence zero when the corners lie on one line.
Intersect::Intersect(Vector3 pos0, Vector3 pos1, Vector3 pos2)
    : p0(pos0), p1(pos1), p2(pos2), v0(p1 - p0), v1(p2 - p0), uu(Dot(v0, v0)), vv(Dot(v1, v1)), uv(Dot(v0, v1)),
      d(uv * uv - uu * vv) {}

// For corners (0,0,0), (2,0,0), (0,4,0) and p = (1,1,5), `wu` = 2, `wv` = 4 and `d` = -64, giving
// s = -32 / -64 = 0.5 and t = -16 / -64 = 0.25. The height of 5 plays no part. The corners must
// not be collinear, or the division has no finite result.
Vector2 Intersect::GetUV(Vector3 p) const {
    const float wu = Dot(p - p0, v0);
    const float wv = Dot(p - p0, v1);
    return {(uv * wv - vv * wu) / d, (uv * wu - uu * wv) / d};
}

namespace MeshTool {
namespace {

constexpr float PlaneTolerance = 0.01f;
constexpr float ShortestEdge = 0.01f;

const Matrix4& ToWorld(const Engine::SceneObject* tr) {
    return tr ? tr->LocalToWorld() : Matrix4::Identity;
}

} // namespace

Vector2 GetUV(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p, float& len) {
    // Positive on the side to which `RecalcNormal` would point the face.
    len = Dot(p - p0, Cross(p1 - p0, p2 - p0).Normalized());
    return Intersect(p0, p1, p2).GetUV(p);
}

bool TestLineSphere(Vector3 center, float radius, Vector3 v0, Vector3 v1) {
    const Vector3 direction = (v1 - v0).Normalized();
    const float along = Dot(center - v0, direction);
    const float aside = (center - v0 - direction * along).Length();
    if (aside > radius) {
        return false;
    }
    // With radius 5 and the line passing 3 from the centre, half the chord is 4. If the centre is
    // 10 along, the crossings are at 6 and 14, so a segment of length 20 passes and one of length
    // 12 does not.
    const float halfChord = std::sqrt(radius * radius - aside * aside);
    return along - halfChord >= 0.0f && along + halfChord <= Distance(v0, v1);
}

bool TestSphere(Vector3 center, float radius, Vector3 v) {
    return Distance(v, center) < radius;
}

Bounds GetMeshBound(const std::vector<VertexPtr>& vertices) {
    std::optional<Bounds> box;
    for (const VertexPtr& vertex : vertices) {
        if (vertex) {
            (box ? *box : box.emplace(vertex->pos, vertex->pos)).Encapsulate(vertex->pos);
        }
    }
    return box.value_or(Bounds());
}

Bounds GetMeshBound(const MeshPtr& mesh) {
    return mesh ? GetMeshBound(mesh->vertices) : Bounds();
}

Bounds GetMeshBound(const MeshPtr& mesh, const Engine::SceneObject* tr) {
    // Only the box is transformed, not each vertex, so under a rotation the result can be looser
    // than the mesh.
    return mesh ? GetMeshBound(mesh).Transformed(ToWorld(tr)) : Bounds();
}

Polys GetPolys(const MeshPtr& mesh, const Engine::SceneObject* tr) {
    Polys polys;
    if (mesh) {
        for (const FacePtr& face : mesh->faces) {
            if (IsWhole(face)) {
                for (const Vector3 corner : {face->v0->pos, face->v1->pos, face->v2->pos}) {
                    polys.push_back(ToWorld(tr).TransformPoint(corner));
                }
            }
        }
    }
    return polys;
}

Polys GetPolys(const Engine::Mesh& mesh, const Engine::SceneObject* tr) {
    Polys polys;
    for (const std::vector<std::uint32_t>& indices : mesh.SubMeshes) {
        // Each sub-mesh is cut to whole triangles, 8 indices to 6, so that leftovers cannot shift
        // the triangles of the next.
        for (std::size_t i = 0; i < indices.size() / 3 * 3; ++i) {
            if (indices[i] >= mesh.Positions.size()) {
                Logger::Error("GetPolys: a triangle names a vertex that the mesh does not have");
                return {};
            }
            polys.push_back(ToWorld(tr).TransformPoint(mesh.Positions[indices[i]]));
        }
    }
    return polys;
}

void InOut(const Polys& polys, const std::vector<Plane>& planes, Polys& inpolys, Polys& outpolys) {
    const auto isOutside = [&planes](Vector3 point) {
        return std::ranges::any_of(planes,
                                   [point](const Plane& p) { return p.SignedDistance(point) < -PlaneTolerance; });
    };
    // Built apart, since an output may be the input.
    Polys inside;
    Polys outside;
    // One corner outside sends the whole triangle out. With no planes everything is inside.
    for (auto corner = polys.begin(); polys.end() - corner >= 3; corner += 3) {
        Polys& side = std::any_of(corner, corner + 3, isOutside) ? outside : inside;
        side.insert(side.end(), corner, corner + 3);
    }
    inpolys = std::move(inside);
    outpolys = std::move(outside);
}

Polys DeleteZeroPolys(const Polys& polys) {
    const auto isShort = [](Vector3 a, Vector3 b) { return Distance(a, b) < ShortestEdge; };
    Polys kept;
    for (auto corner = polys.begin(); polys.end() - corner >= 3; corner += 3) {
        // Only edge lengths count: points at 0, 1 and 2 on a line enclose no area but are kept.
        if (!isShort(corner[0], corner[1]) && !isShort(corner[1], corner[2]) && !isShort(corner[2], corner[0])) {
            kept.insert(kept.end(), corner, corner + 3);
        }
    }
    return kept;
}

} // namespace MeshTool
} // namespace Valdrenne::Util
