#pragma once

#include "engine/physics/Collider.h"

#include <memory>

namespace Valdrenne::Engine {

class Mesh;

class BoxCollider final : public Collider {
public:
    static void Describe(TypeBuilder<BoxCollider>& type);

    Vector3 Center;
    Vector3 Size = Vector3::One;

    void AppendShapes(const ColliderPose& pose, std::vector<ConvexShape>& shapes) const override;
};

/// Stays round: the largest of its object's scales applies.
class SphereCollider final : public Collider {
public:
    static void Describe(TypeBuilder<SphereCollider>& type);

    Vector3 Center;
    float Radius = 0.5f;

    void AppendShapes(const ColliderPose& pose, std::vector<ConvexShape>& shapes) const override;
};

/// Lies along its object's y axis. The larger of the x and z scales applies to its radius.
class CapsuleCollider : public Collider {
public:
    static void Describe(TypeBuilder<CapsuleCollider>& type);

    Vector3 Center;
    float Radius = 0.5f;
    float Height = 2; ///< From tip to tip.

    void AppendShapes(const ColliderPose& pose, std::vector<ConvexShape>& shapes) const override;

protected:
    CapsuleShape CapsuleAt(const ColliderPose& pose) const;
};

/// The triangles of a mesh, solid from both sides and hollow within. Meant for scenery: moving it costs time for
/// every triangle. Triangles without area are left out.
class MeshCollider final : public Collider {
public:
    static void Describe(TypeBuilder<MeshCollider>& type);

    std::shared_ptr<Engine::Mesh> Mesh;

    void AppendShapes(const ColliderPose& pose, std::vector<ConvexShape>& shapes) const override;
};

} // namespace Valdrenne::Engine
