#pragma once

#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshBaker.h"
#include "engine/scene/Component.h"

#include <memory>
#include <optional>
#include <string>

namespace Valdrenne::Engine {

/// Makes a navigation mesh the scene's while it is enabled. Of several, the one enabled last counts.
class NavMeshSurface final : public Component {
public:
    static void Describe(TypeBuilder<NavMeshSurface>& type);

    std::shared_ptr<NavMesh> Mesh; ///< In world space: it does not follow the object.

private:
    void OnEnable() override;
    void OnDisable() override;
    bool WorksWhileAuthoring() const override { return true; }
};

/// Questions about the scene's navigation mesh; see `NavMesh`. In a scene without one, every path is invalid and no
/// point is near.
namespace Navigation {

NavPath FindPath(Vector3 start, Vector3 goal);
std::optional<Vector3> Nearest(Vector3 position, float radius);

/// The contents of a navigation mesh file, made from the enabled colliders of `root` and of what is active below it.
///
/// Triggers, characters, the layer "Hit" and colliders without `InNavigation` are left out. Nothing on the layers
/// "Wall" and "Obstacle" is walked on. Throws `std::runtime_error` when there is nothing to walk on.
std::string Bake(const SceneObject& root, const NavBakeSettings& settings = {});

} // namespace Navigation
} // namespace Valdrenne::Engine
