#pragma once

#include "mesh/Mesh.h"

namespace Valdrenne::Util::MeshTool {

/// " Vertices 24 Faces 12".
std::string GetInfoString(const MeshPtr& md);
std::string GetInfoString(const std::vector<MeshPtr>& mds);

/// Appends the face and its corners, each unless the mesh holds it already, but not its material. Searches the whole
/// mesh, so it is for single faces.
void AddFace(const MeshPtr& ms, const FacePtr& face);

/// Blends by `t`, limited to 0..1, merges by bone and sorts largest first. Zero weights stay; nothing is normalised.
BoneWeights LerpBoneWeight(const BoneWeights& bw0, const BoneWeights& bw1, float t);

/// Holds the inputs' own faces and vertices, and each of their materials and bones once.
MeshPtr CombineMeshs(const std::vector<MeshPtr>& mds);

/// Merges every vertex into the first surviving one that is less than 0.001 away, which keeps its own data.
void MergeVertex(const MeshPtr& md);

/// Sets each normal to the mean of the faces around it, facing **inward**: the reverse of `RecalcNormal`.
void CalcMeshNormal(const MeshPtr& ms);
void CalcMeshNormals(const std::vector<MeshPtr>& mds);

/// Sets each normal to the sum of the faces around it, facing outward. A vertex of no face gets zero.
void RecalcNormal(const MeshPtr& md);

/// An axis-aligned cube with edges of `size`: four vertices and two faces for each side.
MeshPtr GetBlockMesh(Vector3 pos, float size, Color clr, const MaterialPtr& material);

} // namespace Valdrenne::Util::MeshTool
