#pragma once

#include "mesh/Mesh.h"

namespace Valdrenne::Util::MeshTool {

/// A deep copy that shares only the renderer, the materials and the bones' objects. What was shared stays shared
/// within the copy; a vertex, bone or material that is not in its list comes out as null.
MeshPtr Clone(const MeshPtr& orig);

// The steps of that copy. Each looks up what it refers to in the lists of `clonems`, which must be filled by then.

std::vector<MaterialPtr> Clone(const std::vector<MaterialPtr>& orig);
BonePtr Clone(const BonePtr& orig);
std::vector<BonePtr> Clone(const std::vector<BonePtr>& orig);
BoneWeight Clone(const BoneWeight& orig, const Mesh& origms, const Mesh& clonems);
BoneWeights Clone(const BoneWeights& orig, const Mesh& origms, const Mesh& clonems);
VertexPtr Clone(const VertexPtr& orig, const Mesh& origms, const Mesh& clonems);
std::vector<VertexPtr> Clone(const std::vector<VertexPtr>& orig, const Mesh& origms, const Mesh& clonems);
FacePtr Clone(const FacePtr& orig, const Mesh& origms, const Mesh& clonems);
std::vector<FacePtr> Clone(const std::vector<FacePtr>& orig, const Mesh& origms, const Mesh& clonems);

// The element of `clonems` at the place that `orig` has in `origms`; null when there is none.

MaterialPtr Find(const MaterialPtr& orig, const Mesh& origms, const Mesh& clonems);
BonePtr Find(const BonePtr& orig, const Mesh& origms, const Mesh& clonems);
VertexPtr Find(const VertexPtr& orig, const Mesh& origms, const Mesh& clonems);
FacePtr Find(const FacePtr& orig, const Mesh& origms, const Mesh& clonems);

} // namespace Valdrenne::Util::MeshTool
