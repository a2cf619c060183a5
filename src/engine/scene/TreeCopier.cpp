/*
 * Copies a tree in two passes. The first makes every object and component and records which copy
 * belongs to which original; the second has each component's type relink its fields through `Map`,
 * which needs that record complete and sorted.
 */
#include "engine/scene/TreeCopier.h"

#include "engine/scene/Lifecycle.h"

#include <algorithm>

namespace Valdrenne::Engine {
namespace {

constexpr auto OriginalIndex = [](const auto& pair) { return pair.Original.Index; };

} // namespace

std::unique_ptr<SceneObject> TreeCopier::Copy(const SceneObject& original) {
    TreeCopier copier;
    std::unique_ptr<SceneObject> copy = copier.CopyObject(original);
    std::ranges::sort(copier.pairs_, {}, OriginalIndex);
    // Relinking waits until here because a field may refer to an object copied later than its
    // holder.
    for (Component* component : copier.components_) {
        component->Type().Relink(component->Address(), copier);
    }
    return copy;
}

std::unique_ptr<SceneObject> TreeCopier::CopyObject(const SceneObject& original) {
    std::unique_ptr<SceneObject> copy = Lifecycle::NewObject(original.Name);
    copy->localPosition_ = original.localPosition_;
    copy->localRotation_ = original.localRotation_;
    copy->localScale_ = original.localScale_;
    copy->layer_ = original.layer_;
    copy->activeSelf_ = original.activeSelf_;
    pairs_.push_back({original.GetHandle(), copy->GetHandle()});

    for (const auto& source : original.components_) {
        // `Attach` makes no lifecycle call, so the copy stays inert.
        Component& component = copy->Attach(*source->kind_);
        component.enabled_ = source->enabled_;
        component.Type().CopyFields(component.Address(), source->Address());
        pairs_.push_back({source->GetHandle(), component.GetHandle()});
        components_.push_back(&component);
    }
    copy->children_.reserve(original.children_.size());
    for (const SceneObject* child : original.children_) {
        copy->Adopt(CopyObject(*child).release());
    }
    return copy;
}

Handle TreeCopier::Map(Handle original) const {
    const auto found = std::ranges::lower_bound(pairs_, original.Index, {}, OriginalIndex);
    // An equal index is not enough: a handle that no longer resolves stays as it is, and so does
    // one from outside the tree.
    const bool inside = found != pairs_.end() && found->Original.Index == original.Index && original.Resolve();
    return inside ? found->Copy : original;
}

} // namespace Valdrenne::Engine
