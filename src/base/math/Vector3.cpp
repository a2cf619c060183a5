#include "base/math/Vector3.h"

#include "base/math/Quaternion.h"

namespace Valdrenne {
namespace {

/// The axis of the shortest turn. Opposite directions have many, and get any of them.
Vector3 TurnAxis(Vector3 from, Vector3 to) {
    const Vector3 axis = Cross(from.Normalized(), to.Normalized()).Normalized();
    return axis == Vector3::Zero ? Perpendicular(from) : axis;
}

} // namespace

Vector3 Perpendicular(Vector3 v) {
    const Vector3 direction = v.Normalized();
    const Vector3 hint = std::abs(direction.y) < 0.9f ? Vector3::Up : Vector3::Right;
    return ProjectOnPlane(hint, direction).Normalized();
}

float Angle(Vector3 from, Vector3 to) {
    if (from == Vector3::Zero || to == Vector3::Zero) {
        return 0.0f;
    }
    // The arc cosine of the dot product would lose half its digits near 0 and 180.
    return std::atan2(Cross(from, to).Length(), Dot(from, to)) * Math::RadToDeg;
}

float SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
    return Angle(from, to) * Math::Sign(Dot(Cross(from, to), axis));
}

Vector3 Slerp(Vector3 from, Vector3 to, float t) {
    t = Math::Clamp01(t);
    if (from.Length() <= Math::MinLength || to.Length() <= Math::MinLength) {
        return Lerp(from, to, t);
    }
    const Vector3 direction = Quaternion::AngleAxis(Angle(from, to) * t, TurnAxis(from, to)) * from.Normalized();
    return direction * Math::Lerp(from.Length(), to.Length(), t);
}

Vector3 RotateTowards(Vector3 current, Vector3 target, float maxDegrees) {
    return Quaternion::AngleAxis(std::min(Angle(current, target), maxDegrees), TurnAxis(current, target)) * current;
}

} // namespace Valdrenne
