#pragma once

#include "engine/scene/GameTime.h"
#include "engine/scene/Template.h"

// The one header that most game code needs: objects, components, routines, time, assets and templates.
namespace Valdrenne::Engine {

/// A new, empty, active object; at the top level without a parent.
SceneObject* CreateObject(std::string name, SceneObject* parent = nullptr);

/// A live copy of a tree with its name and local placement, created and enabled before this returns. References
/// inside the tree point into the copy. Null for a missing original.
SceneObject* Instantiate(const SceneObject* original, SceneObject* parent = nullptr);
SceneObject* Instantiate(const std::shared_ptr<const Template>& original, SceneObject* parent = nullptr);

/// The same, placed in the world before any of its components is called.
SceneObject* Instantiate(const SceneObject* original, Vector3 position, Quaternion rotation,
                         SceneObject* parent = nullptr);
SceneObject* Instantiate(const std::shared_ptr<const Template>& original, Vector3 position, Quaternion rotation,
                         SceneObject* parent = nullptr);

/// Destroys after the after-frame calls of this frame, or of the first one `gameSeconds` later. Null is ignored.
void Destroy(SceneObject* object, float gameSeconds = 0.0f);
void Destroy(Component* component, float gameSeconds = 0.0f);

/// Destroys at once. Every `Ref` to it tests false; plain pointers stay readable to the end of the frame.
void DestroyImmediate(SceneObject* object);
void DestroyImmediate(Component* component);

namespace Scene {

/// The name of the scene that was loaded last.
const std::string& Name();

/// Replaces the scene by the asset "Scene/<name>" at the start of a later frame. When that cannot be loaded, the
/// reason is logged, the operation fails and the present scene stays. Loads run in the order of asking.
std::shared_ptr<Operation> Load(std::string name);
/// The same at once.
bool LoadNow(std::string name);
/// Destroys every object that is not kept across scenes.
void Clear();
/// The scene file for all top-level objects. Throws as `SaveTemplate` does.
Json Save();

/// Lets the object's whole tree survive scene loads.
void KeepAcrossScenes(SceneObject* object);

/// The unseen parent of the top-level objects, for searches over the whole scene.
const SceneObject& Root();

/// The first active object of that name, in pre-order.
SceneObject* Find(std::string_view name);

template <class T>
T* FindComponent(Inactive inactive = Inactive::Skip) {
    return Root().GetComponentInChildren<T>(inactive);
}

template <class T>
std::vector<T*> FindComponents(Inactive inactive = Inactive::Skip) {
    return Root().GetComponentsInChildren<T>(inactive);
}

} // namespace Scene
} // namespace Valdrenne::Engine
