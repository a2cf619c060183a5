#pragma once

#include "engine/physics/Sweep.h"

#include <cstddef>
#include <span>
#include <vector>

namespace Valdrenne::Engine {

class Collider;

/// Something near a character that can stop it.
struct CharacterObstacle {
    ConvexShape Shape;
    Collider* Owner = nullptr;
    bool IsCharacter = false; ///< Then the shape is a capsule, which is never stood on and pushes only sideways.
};

/// A surface that a character ran into during a move.
struct CharacterContact {
    Collider* Other = nullptr;
    Vector3 Point;
    Vector3 Normal; ///< Of the surface. On the edge of a step, that of its top.
};

/// Works out one move of an upright capsule among obstacles that hold still for it.
///
/// A move goes up, across and down in turn. That is why a steady downward pull neither slides a character down a
/// walkable slope nor slows it on the way up.
class CharacterMotor {
public:
    struct Body {
        CapsuleShape Capsule; ///< `A` is the lower end.
        float StepOffset = 0;
        float MinGroundUp = 0; ///< The least y of a walkable surface's normal.
    };

    /// The space whose obstacles the move has to know.
    static Bounds Reach(const Body& body, Vector3 motion);

    /// Appends to `contacts` in the order in which they happen.
    CharacterMotor(const Body& body, std::span<const CharacterObstacle> obstacles,
                   std::vector<CharacterContact>& contacts);

    /// Pushes the body out of scenery that it starts in, such as a door that closed on it. After a push, the
    /// obstacles must be gathered afresh.
    Vector3 Escape();

    /// The offset that the body ends at.
    Vector3 Move(Vector3 motion);

    /// Whether the move ended on walkable ground.
    bool IsGrounded() const { return grounded_; }

private:
    enum class StoppedBy { Everything, Scenery };

    struct Block : Impact {
        const CharacterObstacle* Obstacle = nullptr;
    };

    CapsuleShape Capsule() const { return body_.Capsule.Moved(offset_); }
    float Feet() const { return body_.Capsule.A.y - body_.Capsule.Radius + offset_.y; }

    /// Goes along `motion` until something is in the way, and leaves in it the part that was not travelled.
    std::optional<Block> Travel(Vector3& motion, StoppedBy stoppedBy = StoppedBy::Everything);
    Vector3 CrowdPush() const;
    void Rise(float height);
    void Walk(Vector3 motion);
    /// True when it was held up by something low enough to step on.
    bool Slide(Vector3 motion, StoppedBy stoppedBy = StoppedBy::Everything);
    bool Step(Vector3 motion, float distanceToBeat);
    void Fall(float height);
    /// The normal of the walkable surface that a contact stands the body on, if it does.
    std::optional<Vector3> Footing(const Block& block) const;
    void Report(const Block& block, Vector3 normal);

    Body body_;
    std::span<const CharacterObstacle> obstacles_;
    std::vector<CharacterContact>& contacts_;
    Vector3 offset_;
    bool grounded_ = false;
};

} // namespace Valdrenne::Engine
