/*
 * Turns colliders into the convex shapes, placed in the world, that searches and sweeps work on.
 * Each `AppendShapes` adds to the caller's list without clearing it: one shape for a box, sphere
 * or capsule, and one for each usable triangle of a mesh. Centres and corners go through the pose,
 * while sizes take the scale without its sign.
 */
#include "engine/physics/Colliders.h"

#include "engine/render/Mesh.h"

#include <algorithm>
#include <cmath>

namespace Valdrenne::Engine {
namespace {

/// Slivers below this area have no reliable normal.
constexpr float MinTriangleArea = 1e-7f;

} // namespace

void BoxCollider::Describe(TypeBuilder<BoxCollider>& type) {
    type.Inherits<Collider>();
    type.Field("Center", &BoxCollider::Center);
    type.Field("Size", &BoxCollider::Size);
}

void BoxCollider::AppendShapes(const ColliderPose& pose, std::vector<ConvexShape>& shapes) const {
    // A mirrored scale must not give negative half sizes: size (2, 1, 1) at scale (-3, 1, 1) gives
    // (3, 0.5, 0.5).
    shapes.emplace_back(BoxShape(pose.ToWorld(Center), Abs(Scale(Size, pose.Scale)) / 2, pose.Rotation));
}

void SphereCollider::Describe(TypeBuilder<SphereCollider>& type) {
    type.Inherits<Collider>();
    type.Field("Center", &SphereCollider::Center);
    type.Field("Radius", &SphereCollider::Radius);
}

void SphereCollider::AppendShapes(const ColliderPose& pose, std::vector<ConvexShape>& shapes) const {
    const Vector3 center = pose.ToWorld(Center);
    const Vector3 radii = Abs(pose.Scale * Radius);
    shapes.emplace_back(CapsuleShape{center, center, std::max({radii.x, radii.y, radii.z})});
}

void CapsuleCollider::Describe(TypeBuilder<CapsuleCollider>& type) {
    type.Inherits<Collider>();
    type.Field("Center", &CapsuleCollider::Center);
    type.Field("Radius", &CapsuleCollider::Radius);
    type.Field("Height", &CapsuleCollider::Height);
}

void CapsuleCollider::AppendShapes(const ColliderPose& pose, std::vector<ConvexShape>& shapes) const {
    shapes.emplace_back(CapsuleAt(pose));
}

CapsuleShape CapsuleCollider::CapsuleAt(const ColliderPose& pose) const {
    const Vector3 scale = Abs(pose.Scale);
    const float radius = std::abs(Radius) * std::max(scale.x, scale.z);
    const Vector3 center = pose.ToWorld(Center);
    const Vector3 axis = IsCharacter() ? Vector3::Up : pose.Rotation * Vector3::Up;
    // Height 2 and radius 0.5 at scale (1, 2, 3) give a radius of 1.5 and ends 0.5 from the
    // centre. Too small a height is clamped to a sphere, as the ends would otherwise swap sides.
    const Vector3 toEnd = axis * std::max(Height * scale.y / 2 - radius, 0.0f);
    return {center - toEnd, center + toEnd, radius};
}

void MeshCollider::Describe(TypeBuilder<MeshCollider>& type) {
    type.Inherits<Collider>();
    type.Field("Mesh", &MeshCollider::Mesh);
}

void MeshCollider::AppendShapes(const ColliderPose& pose, std::vector<ConvexShape>& shapes) const {
    if (!Mesh || !Mesh->HasValidIndices()) {
        return;
    }
    const std::vector<Vector3>& positions = Mesh->Positions;
    for (const auto& indices : Mesh->SubMeshes) {
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
            const TriangleShape triangle{pose.ToWorld(positions[indices[i]]), pose.ToWorld(positions[indices[i + 1]]),
                                         pose.ToWorld(positions[indices[i + 2]])};
            // The normal's length is twice the area. It is measured after scaling, so a small
            // scale can drop triangles; `SeparateFrom` divides by this length.
            if (triangle.AreaNormal().Length() / 2 >= MinTriangleArea) {
                shapes.emplace_back(triangle);
            }
        }
    }
}

} // namespace Valdrenne::Engine
