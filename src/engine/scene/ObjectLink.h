#pragma once

#include "engine/scene/SceneObject.h"

/// The texts by which a template file refers to its objects and components (see docs/templates.md). Each function
/// throws `JsonError` when there is no such target.
namespace Valdrenne::Engine::ObjectLink {

SceneObject& FollowPath(SceneObject& from, std::string_view path);

/// The object at the link's path, or its component, whichever `accepts` takes.
Tracked& Resolve(SceneObject& from, std::string_view link, LinkFilter accepts);

/// The link that leads from `from` to `target` without leaving the tree of `root`.
std::string Describe(const SceneObject& root, const SceneObject& from, const Tracked& target, LinkFilter accepts);

} // namespace Valdrenne::Engine::ObjectLink
