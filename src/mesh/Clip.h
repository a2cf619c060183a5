#pragma once

#include "mesh/Mesh.h"

namespace Valdrenne::Util::MeshTool {

/// Divides the faces into `im`, on or in front of every plane, and `om`, the rest; together they have the area of
/// the input. Faces that need no cut are shared with the input. A vertex made by a cut has blended coordinates,
/// colour and weights but a **zero normal**, and is not shared with the neighbouring face. The outputs get no
/// materials or bones.
void Split(const MeshPtr& ms, const std::vector<Plane>& planes, MeshPtr& im, MeshPtr& om);

/// Despite its name, `im` here receives the part that is **cut away**.
void Split(const MeshPtr& ms, const std::vector<Plane>& planes, MeshPtr& im);

// A decal is the unit box around an object's origin, placed by that object.

/// The zero box without an object.
Bounds GetDecalBounds(const Engine::SceneObject* tr);
/// The six sides, facing inward unless the object is mirrored; none without an object.
std::vector<Plane> GetDecalPlane(const Engine::SceneObject* tr);

/// What lies inside the decal of the targets, in world space. Missing targets are skipped. Null without an object.
MeshPtr GetDecalMesh(const Engine::SceneObject* tr, const std::vector<MeshPtr>& targets);

/// Takes each renderer under `objs` as a decal on the meshes under `target`. The results are in their decal's space,
/// with its x and y as texture coordinates from 0 to 1. They have no materials: give them one before exporting.
std::vector<MeshPtr> GetDecalMeshDatas(const std::vector<Engine::SceneObject*>& objs, Engine::SceneObject* target);

} // namespace Valdrenne::Util::MeshTool
