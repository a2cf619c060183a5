#pragma once

#include "engine/scene/Scene.h"

/// Finding and arranging things in the scene tree. Everything here takes a missing object, and then gives null,
/// false or an empty result. Searches by name are exact, run in pre-order from the object itself, and include
/// inactive objects.
namespace Valdrenne::Util::ObjectFunc {

using Engine::SceneObject;

/// An active copy under `parent`, with the original's local placement.
SceneObject* AddChild(SceneObject* parent, const SceneObject* original);
SceneObject* AddChild(SceneObject* parent, const std::shared_ptr<const Engine::Template>& original);

/// The children stay in the tree, inactive, until the frame ends.
void DeactiveAndDestroyAllChild(SceneObject* object);
void DestroyImmediateAllChild(SceneObject* object);

/// The top of the object's tree.
SceneObject* GetGameObjectInParentGameObject(SceneObject* object);

/// Follows the names of direct children, joined with '/'. Two empty names in a row step up a level, so "//B" is a
/// sibling; a single one changes nothing.
SceneObject* GetGameObjectInGameObject(SceneObject* object, std::string_view path);

SceneObject* FindGameObjectInGameObject(SceneObject* object, std::string_view name);
std::vector<SceneObject*> FindGameObjectsInGameObject(SceneObject* object, std::string_view name);

/// An object is its own transform, so this is `FindGameObjectInGameObject`.
SceneObject* FindTransformInTransform(SceneObject* transform, std::string_view name);

/// As in "Root/A/X".
std::string GetHierarchyText(const SceneObject* object);

/// The object's own layer too.
void SetLayerAllChildren(SceneObject* object, Engine::Layer layer);

template <class T>
T* GetComponentInGameObject(const SceneObject* object) {
    return object ? object->GetComponent<T>() : nullptr;
}

template <class T>
T* GetComponentInGameObject(SceneObject* object, std::string_view path) {
    return GetComponentInGameObject<T>(GetGameObjectInGameObject(object, path));
}

/// Adds one only if the object has none.
template <class T>
T* GetAddComponent(SceneObject* object) {
    T* found = GetComponentInGameObject<T>(object);
    return found || !object ? found : object->AddComponent<T>();
}

/// Of the object or its nearest ancestor that has one.
template <class T>
T* GetComponentInParentGameObject(const SceneObject* object) {
    return object ? object->GetComponentInParent<T>() : nullptr;
}

template <class T>
T* GetComponentInChildren(const SceneObject* object, bool includeInactive = false) {
    using enum Engine::Inactive;
    return object ? object->GetComponentInChildren<T>(includeInactive ? Include : Skip) : nullptr;
}

template <class T>
std::vector<T*> GetComponentsInChildren(const SceneObject* object, bool includeInactive = false) {
    using enum Engine::Inactive;
    return object ? object->GetComponentsInChildren<T>(includeInactive ? Include : Skip) : std::vector<T*>();
}

template <class T>
std::vector<T*> GetComponentsInChildren(SceneObject* object, std::string_view path, bool includeInactive) {
    return GetComponentsInChildren<T>(GetGameObjectInGameObject(object, path), includeInactive);
}

/// Of the first active object of that name in the whole scene.
template <class T>
T* FindComponentInGameObject(std::string_view name) {
    return name.empty() ? nullptr : GetComponentInGameObject<T>(Engine::Scene::Find(name));
}

/// Of the first object of that name; null if that one has none, even when a later one does.
template <class T>
T* FindComponentInGameObject(SceneObject* object, std::string_view name) {
    return GetComponentInGameObject<T>(FindGameObjectInGameObject(object, name));
}

template <class T>
std::vector<T*> FindComponentsInGameObject(SceneObject* object, std::string_view name) {
    std::vector<T*> components;
    for (const SceneObject* named : FindGameObjectsInGameObject(object, name)) {
        if (T* component = named->GetComponent<T>()) {
            components.push_back(component);
        }
    }
    return components;
}

template <class T>
bool HavComponent(const SceneObject* object) {
    return GetComponentInGameObject<T>(object) != nullptr;
}

/// Asks the component's object.
template <class T>
bool HavComponent(const Engine::Component* component) {
    return component && HavComponent<T>(component->Object());
}

} // namespace Valdrenne::Util::ObjectFunc
