#pragma once

#include "engine/assets/Assets.h"
#include "engine/scene/SceneObject.h"

namespace Valdrenne::Engine {

/// An inert tree of objects from which live copies are made. docs/templates.md describes its file.
class Template final : public Asset {
public:
    /// A bare root, for a loader to build on with `AddChild` and `AddComponent`.
    explicit Template(std::string rootName);
    /// Throws `JsonError`, naming the place. The root is called `rootName` unless the JSON names it.
    Template(const Json& json, std::string rootName);

    SceneObject* Root() const { return root_.get(); }
    SceneObject* AddChild(SceneObject* parent, std::string name);

private:
    std::unique_ptr<SceneObject> root_;
};

/// The template file for a tree. Fields that have their default values are left out. Throws `JsonError` when a
/// field refers to an object outside the tree, or to an asset that cannot be stored.
Json SaveTemplate(const SceneObject& root);

} // namespace Valdrenne::Engine
