#pragma once

#include "engine/scene/SceneObject.h"

namespace Valdrenne::Engine {

/// Makes an inert copy of a tree. References into the tree point into the copy; all others stay as they are.
class TreeCopier final : LinkMap {
public:
    static std::unique_ptr<SceneObject> Copy(const SceneObject& original);

private:
    struct Pair {
        Handle Original;
        Handle Copy;
    };

    std::unique_ptr<SceneObject> CopyObject(const SceneObject& original);
    Handle Map(Handle original) const override;

    std::vector<Pair> pairs_; ///< Sorted by the original's index before any `Map`.
    std::vector<Component*> components_;
};

} // namespace Valdrenne::Engine
