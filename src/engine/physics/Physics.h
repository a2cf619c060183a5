#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/Penetration.h"
#include "engine/scene/Layer.h"

#include <optional>
#include <vector>

namespace Valdrenne::Engine {

/// Where a cast first touches a collider.
struct CastHit {
    Ref<Engine::Collider> Collider;
    float Distance = 0; ///< How far the cast had gone. 0 when it started in the collider.
    Vector3 Point;      ///< On the collider, or in it when the cast started there.
    Vector3 Normal;     ///< Unit vector from the collider towards the cast.
};

/// Questions about the scene's enabled colliders, as they are at the moment of asking.
///
/// Casts pass through triggers. They report the colliders that they start in, also with no direction or no distance.
/// A direction need not be a unit vector. A value that is not a number, or a negative distance, hits nothing. The
/// `All` forms give one hit for each collider, nearest first, and the older collider first of two equally near.
namespace Physics {

std::optional<CastHit> Raycast(Vector3 origin, Vector3 direction, float distance, LayerMask layers);
std::vector<CastHit> RaycastAll(Vector3 origin, Vector3 direction, float distance, LayerMask layers);

std::optional<CastHit> SphereCast(Vector3 center, float radius, Vector3 direction, float distance, LayerMask layers);
std::vector<CastHit> SphereCastAll(Vector3 center, float radius, Vector3 direction, float distance, LayerMask layers);

/// `a` and `b` are the centres of the capsule's round ends.
std::optional<CastHit> CapsuleCast(Vector3 a, Vector3 b, float radius, Vector3 direction, float distance,
                                   LayerMask layers);
std::vector<CastHit> CapsuleCastAll(Vector3 a, Vector3 b, float radius, Vector3 direction, float distance,
                                    LayerMask layers);

/// How `a` would get out of `b` if their objects stood at these poses, with the scales they have now. Nothing when
/// they would be apart or only touch. Either may be a trigger, disabled or inactive; a mesh counts as its convex hull.
std::optional<Penetration> ComputePenetration(const Collider& a, Vector3 positionA, Quaternion rotationA,
                                              const Collider& b, Vector3 positionB, Quaternion rotationB);

} // namespace Physics
} // namespace Valdrenne::Engine
