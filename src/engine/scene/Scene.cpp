/*
 * Gives game code free functions for making, destroying, finding and saving objects, and passes
 * the work to the current `Lifecycle`. New trees are built or copied completely outside the scene
 * and only then inserted. The pointer arguments are tested here, because the lifecycle takes
 * references.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/Lifecycle.h"
#include "engine/scene/TreeCopier.h"

namespace Valdrenne::Engine {
namespace {

// Searches depth first and leaves out an inactive object with everything below it. `parent` itself
// is not compared, so a search from the scene's root cannot return that root.
SceneObject* FindActive(const SceneObject& parent, std::string_view name) {
    for (SceneObject* child : parent.Children()) {
        if (!child->IsActive()) {
            continue;
        }
        // The child's own name is tested before its descendants, and those before its next
        // sibling.
        if (SceneObject* found = child->Name == name ? child : FindActive(*child, name)) {
            return found;
        }
    }
    return nullptr;
}

} // namespace

SceneObject* CreateObject(std::string name, SceneObject* parent) {
    return Lifecycle::Current().Insert(Lifecycle::NewObject(std::move(name)), parent);
}

SceneObject* Instantiate(const SceneObject* original, SceneObject* parent) {
    return original ? Lifecycle::Current().Insert(TreeCopier::Copy(*original), parent) : nullptr;
}

SceneObject* Instantiate(const std::shared_ptr<const Template>& original, SceneObject* parent) {
    return original ? Instantiate(original->Root(), parent) : nullptr;
}

SceneObject* Instantiate(const SceneObject* original, Vector3 position, Quaternion rotation, SceneObject* parent) {
    if (!original) {
        return nullptr;
    }
    std::unique_ptr<SceneObject> copy = TreeCopier::Copy(*original);
    // The copy has no parent until `Insert`, so its local placement is worked out against the
    // future one. Under an unrotated, unscaled parent at x = 10, a world x of 12 becomes a local
    // 2. The copied local scale stays as it is.
    copy->SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
    copy->SetLocalRotation(parent ? parent->Rotation().Inverse() * rotation : rotation);
    return Lifecycle::Current().Insert(std::move(copy), parent);
}

SceneObject* Instantiate(const std::shared_ptr<const Template>& original, Vector3 position, Quaternion rotation,
                         SceneObject* parent) {
    return original ? Instantiate(original->Root(), position, rotation, parent) : nullptr;
}

// With 0 seconds the object still lives on until `DestroyDue` runs, so callers can go on using it
// in the present call.
void Destroy(SceneObject* object, float gameSeconds) {
    if (object) {
        Lifecycle::Current().DestroyLater(*object, gameSeconds);
    }
}

void Destroy(Component* component, float gameSeconds) {
    if (component) {
        Lifecycle::Current().DestroyLater(*component, gameSeconds);
    }
}

void DestroyImmediate(SceneObject* object) {
    if (object) {
        Lifecycle::Current().DestroyNow(*object);
    }
}

void DestroyImmediate(Component* component) {
    if (component) {
        Lifecycle::Current().DestroyNow(*component);
    }
}

void Scene::Clear() {
    Lifecycle::Current().DestroyScene();
}

Json Scene::Save() {
    return SaveTemplate(Root());
}

void Scene::KeepAcrossScenes(SceneObject* object) {
    if (object) {
        Lifecycle::KeepAcrossScenes(*object);
    }
}

const SceneObject& Scene::Root() {
    return Lifecycle::Current().Root();
}

SceneObject* Scene::Find(std::string_view name) {
    return FindActive(Root(), name);
}

} // namespace Valdrenne::Engine
