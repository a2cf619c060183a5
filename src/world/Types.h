#pragma once

namespace Valdrenne::Engine {
class SceneObject;
}

namespace Valdrenne::World {

/// Registers the generators' components and data assets.
void RegisterTypes();

/// Destroys those components in a tree. The game does not know them, so a saved map must not hold any.
void StripTools(Engine::SceneObject& root);

} // namespace Valdrenne::World
