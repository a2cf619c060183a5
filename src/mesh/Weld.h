#pragma once

#include "engine/render/Mesh.h"
#include "mesh/Mesh.h"

// A weld walks the vertices in order. Each joins the earliest group whose first vertex is at most `weldsize` away
// (a distance that is not a number counts as near), or begins a new one. A group becomes one vertex with the data of
// its last member. The XZ forms measure on the ground plane; `checkuv` also asks for near texture coordinates.
//
// An index or a corner that names no vertex is logged, and gives null or leaves the lists as they are.
namespace Valdrenne::Util::MeshTool {

void WeldVertexXZ(std::vector<Vector3>& vertices, std::vector<int>& triangles, float weldsize);

/// Moves each vertex onto the first of `points` that is at most `weldsize` away on the ground plane.
void WeldVertexRepositionXZ(std::vector<Vector3>& vertices, const std::vector<Vector3>& points, float weldsize);

/// The result has one sub-mesh and no bones. Missing texture coordinates count as (0, 0).
std::shared_ptr<Engine::Mesh> WeldVertex(const Engine::Mesh& mesh, float weldsize, bool checkuv);
std::shared_ptr<Engine::Mesh> WeldVertexXZ(const Engine::Mesh& mesh, float weldsize);

/// The result has new faces and vertices, and the same materials and bones.
MeshPtr WeldVertex(const MeshPtr& mesh, float weldsize, bool checkuv);
MeshPtr WeldVertexXZ(const MeshPtr& mesh, float weldsize);

} // namespace Valdrenne::Util::MeshTool
