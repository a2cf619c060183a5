/*
 * Moves a capsule through the scene by splitting the motion into short legs and letting a
 * `CharacterMotor` resolve each against the obstacles gathered around it. The body carries the
 * capsule from leg to leg, while contacts pile up over the whole move; the object itself is placed
 * once, after the last leg.
 */
#include "engine/physics/CharacterController.h"

#include "base/Format.h"
#include "base/Log.h"
#include "base/math/Scalar.h"
#include "engine/physics/CollisionWorld.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Valdrenne::Engine {
namespace {

/// A long move is made in legs about this long, so that it follows stairs and corners as short ones would.
constexpr float LegLength = 0.5f;
constexpr float MaxMoveLength = 1000;
constexpr float MinRadius = 0.01f;
// Keeps the cosine of the limit above zero, as `CharacterMotor::Reach` divides by it.
constexpr float MaxSlopeLimit = 85;

} // namespace

void CharacterController::Describe(TypeBuilder<CharacterController>& type) {
    type.Inherits<CapsuleCollider>();
    type.Field("StepOffset", &CharacterController::StepOffset);
    type.Field("SlopeLimit", &CharacterController::SlopeLimit);
}

std::span<const CharacterContact> CharacterController::Move(Vector3 motion) {
    contacts_.clear();
    if (!IsActiveAndEnabled()) {
        return {};
    }
    const ColliderPose pose = Pose();
    const CapsuleShape start = CapsuleAt(pose);
    if (!std::isfinite(motion.Length()) || !IsFinite(start.A)) {
        if (!std::exchange(reportedBadMove_, true)) {
            Log::Error(
                Format("The character \"{0}\" cannot move: its motion or position is not a number.", Object()->Name));
        }
        return {};
    }

    CharacterMotor::Body body{.Capsule = {start.A, start.B, std::max(start.Radius, MinRadius)},
                              .StepOffset = std::max(StepOffset, 0.0f),
                              .MinGroundUp = std::cos(std::clamp(SlopeLimit, 0.0f, MaxSlopeLimit) * Math::DegToRad)};
    motion = ClampLength(motion, MaxMoveLength);
    // A motion of 1.2 gives 1 + 2 = 3 legs of 0.4; the clamp above caps the count at 2001.
    const int legs = 1 + static_cast<int>(motion.Length() / LegLength);
    for (int leg = 0; leg < legs; ++leg) {
        Advance(body, motion / static_cast<float>(legs));
    }
    // The capsule's travel is added to the object's position, because its lower end need not be
    // the object's origin.
    if (body.Capsule.A != start.A) {
        Object()->SetPosition(pose.Position + (body.Capsule.A - start.A));
    }
    return contacts_;
}

void CharacterController::Advance(CharacterMotor::Body& body, Vector3 motion) {
    GatherObstacles(CharacterMotor::Reach(body, motion));
    // Pushing out may bring other obstacles into reach, so they are gathered again around the new
    // place. The body must hold the push before the second motor is built, since that one copies
    // the body and starts from a zero offset.
    if (const Vector3 push = CharacterMotor(body, obstacles_, contacts_).Escape(); push != Vector3::Zero) {
        body.Capsule = body.Capsule.Moved(push);
        GatherObstacles(CharacterMotor::Reach(body, motion));
    }
    CharacterMotor motor(body, obstacles_, contacts_);
    body.Capsule = body.Capsule.Moved(motor.Move(motion));
    // Each leg overwrites this, so the last one decides.
    grounded_ = motor.IsGrounded();
}

void CharacterController::GatherObstacles(const Bounds& region) {
    obstacles_.clear();
    const SceneObject* self = Object();
    const bool topLevel = self->Parent() == nullptr;
    for (const CollisionWorld::Piece* piece : GetService<CollisionWorld>().FindSolids(region, {}, SolidLayers)) {
        // Within a top-level object is below it; only a nested controller has to walk up the other's parents.
        if (topLevel ? piece->Top != self : !piece->Owner->Object()->IsInside(self)) {
            obstacles_.push_back({piece->Shape, piece->Owner, piece->OfCharacter});
        }
    }
}

} // namespace Valdrenne::Engine
