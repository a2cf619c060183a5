/*
 * Keeps particles outside or inside spheres by moving an offender along the line from the centre
 * to the nearest allowed distance. Collide brings the centres and the radius into world space and
 * hands them to the test that Bound selects.
 */
#include "game/actor/chain/ChainBoneCollider.h"

#include "engine/scene/SceneObject.h"

namespace Valdrenne::Game {

void ChainBoneCollider::Describe(TypeBuilder<ChainBoneCollider>& type) {
    type.Field("Bound", &ChainBoneCollider::Bound);
    type.Field("Points", &ChainBoneCollider::Points);
    type.Field("Radius", &ChainBoneCollider::Radius);
}

bool ChainBoneCollider::Collide(Vector3& position, float particleRadius) const {
    // The particle's radius arrives in world units already, so only the sphere's own is scaled
    // here.
    const float sphereRadius = Radius * std::abs(Object()->LossyScale().x);
    const auto test = Bound == BoundType::Outside ? OutsideSphere : InsideSphere;
    return std::ranges::any_of(Points, [&](Vector3 point) {
        return test(position, particleRadius, Object()->TransformPoint(point), sphereRadius);
    });
}

bool ChainBoneCollider::OutsideSphere(Vector3& position, float particleRadius, Vector3 center, float sphereRadius) {
    // With radii of 0.5 and 0.1 the limit is 0.6, so a particle 0.3 from the centre is moved to
    // twice that distance.
    const float limit = sphereRadius + particleRadius;
    const float squared = (position - center).LengthSquared();
    if (squared <= 0 || squared >= limit * limit) {
        return false;
    }
    position = center + (position - center) * (limit / std::sqrt(squared));
    return true;
}

bool ChainBoneCollider::InsideSphere(Vector3& position, float particleRadius, Vector3 center, float sphereRadius) {
    const float limit = sphereRadius - particleRadius;
    const float squared = (position - center).LengthSquared();
    if (squared <= limit * limit) {
        return false;
    }
    // Passing the test above means the distance is greater than 0, so the division needs no check
    // for the centre.
    position = center + (position - center) * (limit / std::sqrt(squared));
    return true;
}

} // namespace Valdrenne::Game
