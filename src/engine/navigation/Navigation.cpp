/*
 * Answers path and nearest-point queries from one current navigation mesh, and bakes new mesh data
 * from colliders. Surfaces join a shared list when enabled and leave it when disabled; both
 * queries read its last entry. Baking ignores that list: it turns the colliders under a root into
 * convex shapes and hands them to the baker.
 */
#include "engine/navigation/Navigation.h"

#include "engine/physics/CollisionWorld.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Service.h"

namespace Valdrenne::Engine {
namespace {

struct EnabledSurfaces final : Service {
    std::vector<const NavMeshSurface*> List;
};

// With A and then B enabled, B's mesh is used, and A's again once B is disabled. A last surface
// without a mesh gives null, even if an earlier one has a mesh.
const NavMesh* CurrentMesh() {
    const auto& surfaces = GetService<EnabledSurfaces>().List;
    return surfaces.empty() ? nullptr : surfaces.back()->Mesh.get();
}

} // namespace

void NavMeshSurface::Describe(TypeBuilder<NavMeshSurface>& type) {
    type.Field("Mesh", &NavMeshSurface::Mesh);
}

void NavMeshSurface::OnEnable() {
    GetService<EnabledSurfaces>().List.push_back(this);
}

void NavMeshSurface::OnDisable() {
    std::erase(GetService<EnabledSurfaces>().List, this);
}

NavPath Navigation::FindPath(Vector3 start, Vector3 goal) {
    const NavMesh* mesh = CurrentMesh();
    return mesh ? mesh->FindPath(start, goal) : NavPath{};
}

std::optional<Vector3> Navigation::Nearest(Vector3 position, float radius) {
    const NavMesh* mesh = CurrentMesh();
    return mesh ? mesh->Nearest(position, radius) : std::nullopt;
}

std::string Navigation::Bake(const SceneObject& root, const NavBakeSettings& settings) {
    constexpr LayerMask unwalkable{Layer::Wall, Layer::Obstacle};
    std::vector<NavShape> scenery;
    std::vector<ConvexShape> shapes;
    for (const Collider* collider : root.GetComponentsInChildren<Collider>()) {
        const Layer layer = collider->Object()->GetLayer();
        if (!collider->IsEnabled() || !collider->InNavigation || collider->IsTrigger || collider->IsCharacter() ||
            !SolidLayers.Contains(layer)) {
            continue;
        }
        // `AppendShapes` only adds, so the previous collider's pieces must go first.
        shapes.clear();
        collider->AppendShapes(collider->Pose(), shapes);
        for (const ConvexShape& shape : shapes) {
            if (IsUsable(shape)) {
                scenery.push_back({shape, !unwalkable.Contains(layer)});
            }
        }
    }
    return BakeNavMesh(scenery, settings);
}

} // namespace Valdrenne::Engine
