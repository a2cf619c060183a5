/*
 * Builds the collision shapes and the axis-aligned bounds around them. The overload for
 * `ConvexShape` hands over to the one for the piece it holds, and `IsUsable` judges a shape by
 * those bounds alone.
 */
#include "engine/physics/Shapes.h"

namespace Valdrenne::Engine {

BoxShape::BoxShape(Vector3 center, Vector3 halfSize, Quaternion rotation)
    : Center(center), HalfSize(halfSize),
      Axes{rotation * Vector3::Right, rotation * Vector3::Up, rotation * Vector3::Forward} {}

Vector3 BoxShape::Corner(int index) const {
    const Vector3 side{index & 1 ? 1.0f : -1.0f, index & 2 ? 1.0f : -1.0f, index & 4 ? 1.0f : -1.0f};
    return Center + ToWorld(Scale(side, HalfSize));
}

Bounds BoundsOf(const CapsuleShape& capsule) {
    return Bounds{Min(capsule.A, capsule.B), Max(capsule.A, capsule.B)}.Expanded(capsule.Radius);
}

Bounds BoundsOf(const BoxShape& box) {
    // Along a world axis the three half edges add up, each taken without its sign: a box of half
    // sizes 1, 1, 1 turned 45 degrees about y reaches about 1.41 along x.
    const Vector3 reach =
        Abs(box.Axes[0]) * box.HalfSize.x + Abs(box.Axes[1]) * box.HalfSize.y + Abs(box.Axes[2]) * box.HalfSize.z;
    return {box.Center - reach, box.Center + reach};
}

Bounds BoundsOf(const TriangleShape& triangle) {
    return {Min(Min(triangle.A, triangle.B), triangle.C), Max(Max(triangle.A, triangle.B), triangle.C)};
}

Bounds BoundsOf(const ConvexShape& shape) {
    return std::visit([](const auto& piece) { return BoundsOf(piece); }, shape);
}

bool IsUsable(const ConvexShape& shape) {
    const Bounds box = BoundsOf(shape);
    return IsFinite(box.Min) && IsFinite(box.Max);
}

} // namespace Valdrenne::Engine
