#pragma once

#include "engine/render/Mesh.h"
#include "mesh/Mesh.h"

// Between the engine's meshes and the editable ones.
namespace Valdrenne::Util::MeshTool {

/// Imports a plain or a skinned renderer; null for another kind, or one without a mesh. A plain mesh hangs on one
/// bone, its own object. The colours are kept where the mesh has them, and a vertex without one has none; missing
/// normals, coordinates, weights and materials take their defaults. A vertex or bone index out of range is logged and
/// gives null.
MeshPtr GetMeshData(Engine::ObjectRenderer* renderer);

/// One entry for each renderer, null where it gives no mesh.
std::vector<MeshPtr> GetMeshDatas(const std::vector<Engine::ObjectRenderer*>& renderers);
/// For each object, the plain and then the skinned renderers in its tree whose own objects are switched on.
std::vector<MeshPtr> GetMeshDatas(const std::vector<Engine::SceneObject*>& objs);
std::vector<MeshPtr> GetMeshDatas(Engine::SceneObject* obj);

/// The bones that an import of the renderer has; nothing where the import gives no mesh for want of one.
std::optional<std::vector<BonePtr>> GetBoneData(Engine::ObjectRenderer* renderer);

/// Packs the mesh with one sub-mesh for each material and the first four weights of each vertex, and sets every
/// `index`. Colours are written only when a vertex has one, and then white for those that have none, as the engine
/// would draw them. Faces of an unlisted material are left out; an unlisted vertex or bone is logged and gives null.
std::shared_ptr<Engine::Mesh> GetMesh(const MeshPtr& cm);

/// A new object that shows the mesh; null when it cannot be packed. There are no light maps, so the last two
/// arguments change nothing.
Engine::SceneObject* GetMeshGameObject(const MeshPtr& mesh, std::string name, bool lightmapuv, float margin);
/// The mesh's bounds are made square on the ground plane, so that they hold it however it turns.
Engine::SceneObject* GetSkinnedMeshGameObject(const MeshPtr& mesh, Engine::SceneObject* root, std::string name);

std::vector<Ref<Engine::SceneObject>> GetBones(const MeshPtr& cm);

/// Where the vertex is in the world with its bones as they stand.
Vector3 AnimatedVertex(const VertexPtr& v);

} // namespace Valdrenne::Util::MeshTool
