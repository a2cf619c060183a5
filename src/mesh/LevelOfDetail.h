#pragma once

#include "mesh/Mesh.h"

namespace Valdrenne::Util::MeshTool {

/// A copy with about `bias` of the vertices left. The shortest edge between two inner faces is collapsed until then,
/// or until there is none, so an open border keeps its faces. Every face of the copy names vertices of its list. A face
/// that names a vertex outside the mesh is logged and gives null.
MeshPtr GetLODMeshData(const MeshPtr& md, float bias);

/// For a `bias` of 1 or more, the very same meshes.
std::vector<MeshPtr> GetLODMeshDatas(const std::vector<MeshPtr>& mds, float bias);

} // namespace Valdrenne::Util::MeshTool
