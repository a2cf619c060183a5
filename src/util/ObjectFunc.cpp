/*
 * Walks and edits the scene tree on behalf of callers that may hold a null object. Functions that
 * destroy children work on a copied list of references, because destroying changes the tree under
 * them. Those that only search or set layers go through the live children directly.
 */
#include "util/ObjectFunc.h"

#include "base/Text.h"

namespace Valdrenne::Util::ObjectFunc {
namespace {

/// A list that survives whatever the children's own calls do to the tree.
std::vector<Ref<SceneObject>> ChildrenOf(const SceneObject* object) {
    if (!object) {
        return {};
    }
    return {object->Children().begin(), object->Children().end()};
}

// Adds the object before its children, which gives the pre-order that callers see in the result.
void CollectNamed(SceneObject& object, std::string_view name, std::vector<SceneObject*>& found) {
    if (object.Name == name) {
        found.push_back(&object);
    }
    for (SceneObject* child : object.Children()) {
        CollectNamed(*child, name, found);
    }
}

} // namespace

SceneObject* AddChild(SceneObject* parent, const SceneObject* original) {
    SceneObject* child = parent ? Engine::Instantiate(original, parent) : nullptr;
    if (child) {
        // A copy of an inactive original would otherwise stay hidden.
        child->SetActive(true);
    }
    return child;
}

SceneObject* AddChild(SceneObject* parent, const std::shared_ptr<const Engine::Template>& original) {
    return AddChild(parent, original ? original->Root() : nullptr);
}

void DeactiveAndDestroyAllChild(SceneObject* object) {
    for (const Ref<SceneObject>& child : ChildrenOf(object)) {
        // Deactivating one child can run code that destroys a later one, so each reference is
        // tested when its turn comes.
        if (child) {
            child->SetActive(false);
            Engine::Destroy(child);
        }
    }
}

void DestroyImmediateAllChild(SceneObject* object) {
    for (const Ref<SceneObject>& child : ChildrenOf(object)) {
        Engine::DestroyImmediate(child);
    }
}

SceneObject* GetGameObjectInParentGameObject(SceneObject* object) {
    while (object && object->Parent()) {
        object = object->Parent();
    }
    return object;
}

// "//B" splits into two empty names and "B": the first empty name sets `stepUp`, the second moves
// to the parent, and then "B" is looked up there. A missing child or a step above the root makes
// the result null.
SceneObject* GetGameObjectInGameObject(SceneObject* object, std::string_view path) {
    bool stepUp = false;
    for (const std::string_view piece : Text::Split(path, '/')) {
        if (!object) {
            break;
        }
        if (!piece.empty()) {
            object = object->FindChild(piece);
        } else if (stepUp) {
            object = object->Parent();
        }
        // Cleared after each step up, so empty names count in pairs: "////B" climbs two levels,
        // and "///B" only one.
        stepUp = piece.empty() && !stepUp;
    }
    return object;
}

SceneObject* FindGameObjectInGameObject(SceneObject* object, std::string_view name) {
    return object && !name.empty() ? object->FindInTree(name) : nullptr;
}

std::vector<SceneObject*> FindGameObjectsInGameObject(SceneObject* object, std::string_view name) {
    std::vector<SceneObject*> found;
    // An empty name finds nothing, even where objects have no name.
    if (object && !name.empty()) {
        CollectNamed(*object, name, found);
    }
    return found;
}

SceneObject* FindTransformInTransform(SceneObject* transform, std::string_view name) {
    return FindGameObjectInGameObject(transform, name);
}

std::string GetHierarchyText(const SceneObject* object) {
    return object ? object->Path() : "";
}

void SetLayerAllChildren(SceneObject* object, Engine::Layer layer) {
    if (!object) {
        return;
    }
    object->SetLayer(layer);
    for (SceneObject* child : object->Children()) {
        SetLayerAllChildren(child, layer);
    }
}

} // namespace Valdrenne::Util::ObjectFunc
