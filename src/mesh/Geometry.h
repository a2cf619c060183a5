#pragma once

#include "engine/render/Mesh.h"
#include "mesh/Mesh.h"

namespace Valdrenne::Util {

/// A triangle prepared for finding the parameters of many points.
struct Intersect {
    Intersect(Vector3 pos0, Vector3 pos1, Vector3 pos2);

    /// The (s, t) for which p0 + s v0 + t v1 lies under `p`. It is inside when s >= 0, t >= 0 and s + t <= 1.
    Vector2 GetUV(Vector3 p) const;

    Vector3 p0, p1, p2;
    Vector3 v0, v1; ///< The edges from `p0`.
    float uu, vv, uv, d;
};

namespace MeshTool {

/// Three points for each triangle. Points after the last whole triangle are ignored.
using Polys = std::vector<Vector3>;

/// `Intersect::GetUV`, with the point's signed height above the triangle in `len`.
Vector2 GetUV(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p, float& len);

/// Whether the segment both enters and leaves the sphere. Touching counts.
bool TestLineSphere(Vector3 center, float radius, Vector3 v0, Vector3 v1);
/// Whether the point lies strictly inside.
bool TestSphere(Vector3 center, float radius, Vector3 v);

/// The zero box when there are no vertices.
Bounds GetMeshBound(const std::vector<VertexPtr>& vertices);
Bounds GetMeshBound(const MeshPtr& mesh);
/// The box, in the world, around the corners of the mesh's own.
Bounds GetMeshBound(const MeshPtr& mesh, const Engine::SceneObject* tr);

/// The triangles in the world. An index out of range is logged and gives none.
Polys GetPolys(const MeshPtr& mesh, const Engine::SceneObject* tr);
Polys GetPolys(const Engine::Mesh& mesh, const Engine::SceneObject* tr);

/// Sorts whole triangles: inside are those with no corner more than 0.01 behind any plane.
void InOut(const Polys& polys, const std::vector<Plane>& planes, Polys& inpolys, Polys& outpolys);

/// Drops the triangles that have an edge shorter than 0.01.
Polys DeleteZeroPolys(const Polys& polys);

} // namespace MeshTool
} // namespace Valdrenne::Util
