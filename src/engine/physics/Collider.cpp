/*
 * Tells the collision world when a collider has changed or must leave it, and supplies the
 * object's world transform as a pose.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/CollisionWorld.h"
#include "engine/scene/SceneObject.h"

namespace Valdrenne::Engine {

void Collider::Describe(TypeBuilder<Collider>& type) {
    type.Field("IsTrigger", &Collider::IsTrigger);
    type.Field("InNavigation", &Collider::InNavigation);
}

void Collider::MarkChanged() {
    // A stale collider is not marked twice; an inactive one can wait, as `OnEnable` calls this
    // again.
    if (!stale_ && IsActiveAndEnabled()) {
        GetService<CollisionWorld>().MarkStale(*this);
    }
}

ColliderPose Collider::Pose() const {
    return {Object()->Position(), Object()->Rotation(), Object()->LossyScale()};
}

void Collider::OnDisable() {
    GetService<CollisionWorld>().Remove(*this);
}

} // namespace Valdrenne::Engine
