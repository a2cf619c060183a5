#pragma once

#include "engine/physics/Shapes.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <vector>

namespace Valdrenne::Engine {

/// Where a collider's object is, or is imagined to be, in the world.
struct ColliderPose {
    Vector3 Position;
    Quaternion Rotation;
    Vector3 Scale = Vector3::One;

    Vector3 ToWorld(Vector3 point) const { return Position + Rotation * Valdrenne::Scale(point, Scale); }
};

/// Gives its object a shape that casts hit and characters cannot enter, on the object's layer, for as long as it is
/// enabled and active. It follows the object's transform.
class Collider : public Component {
public:
    static void Describe(TypeBuilder<Collider>& type);

    /// Makes it a volume that stops nothing, and tells the `TriggerListener`s on its object of characters in it.
    bool IsTrigger = false;
    /// False leaves it out of the navigation mesh, as for a door.
    bool InNavigation = true;

    /// Call after changing a field from code once queries have seen the collider.
    void MarkChanged();
    void OnFieldChanged() override { MarkChanged(); }

    ColliderPose Pose() const;

    /// Appends the convex pieces that it has at that pose, whether it is enabled or not.
    virtual void AppendShapes(const ColliderPose& pose, std::vector<ConvexShape>& shapes) const = 0;
    virtual bool IsCharacter() const { return false; }

private:
    friend class CollisionWorld;

    void OnEnable() override { MarkChanged(); }
    void OnDisable() override;
    void OnMoved() override { MarkChanged(); }
    bool WorksWhileAuthoring() const override { return true; }

    // The collision world's record of this collider.
    std::uint64_t serial_ = 0; ///< Orders colliders by when they first joined; 0 until then.
    std::vector<std::uint32_t> pieces_;
    bool stale_ = false;
    bool reportedBadShape_ = false;
};

/// A base for components that want to hear from the trigger colliders on their object. Calls come in the physics
/// step, and also for a character that appears inside the volume or is switched off there.
class TriggerListener {
public:
    virtual void OnTriggerEnter(Collider* /*character*/) {}
    virtual void OnTriggerLeave(Collider* /*character*/) {}

protected:
    ~TriggerListener() = default;
};

} // namespace Valdrenne::Engine
