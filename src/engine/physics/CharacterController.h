#pragma once

#include "engine/physics/CharacterMotor.h"
#include "engine/physics/Colliders.h"

#include <span>
#include <vector>

namespace Valdrenne::Engine {

/// A capsule that is always upright and walks its object through the scene. To place it without collisions, set the
/// object's position.
class CharacterController final : public CapsuleCollider {
public:
    static void Describe(TypeBuilder<CharacterController>& type);

    /// It stands on its object's origin by default.
    CharacterController() { Center = Vector3::Up * Height / 2; }

    float StepOffset = 0.3f; ///< The highest step it climbs, whatever the object's scale.
    float SlopeLimit = 45;   ///< The steepest slope it walks up, in degrees.

    /// Moves the object by `motion` as far as it can, sliding along what it meets. There is no gravity but what the
    /// caller adds. Colliders on the layer "Hit", and those of its own object and below, never stop it.
    ///
    /// Gives the contacts in order, the ground last; they are valid until its next move. Does nothing while it is
    /// switched off, or (with a log line) when the motion is not a number.
    std::span<const CharacterContact> Move(Vector3 motion);

    /// Whether its last move went down onto walkable ground.
    bool IsGrounded() const { return grounded_; }

    bool IsCharacter() const override { return true; }

private:
    /// One leg of a move, from `body`, which it updates.
    void Advance(CharacterMotor::Body& body, Vector3 motion);
    void GatherObstacles(const Bounds& region);

    std::vector<CharacterObstacle> obstacles_;
    std::vector<CharacterContact> contacts_;
    bool grounded_ = false;
    bool reportedBadMove_ = false;
};

} // namespace Valdrenne::Engine
