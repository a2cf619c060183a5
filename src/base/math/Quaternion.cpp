/*
 * Builds rotations from angles, axes and directions, reads angles back and interpolates between
 * rotations. Most constructors end in `AngleAxis` or `FromAxes`, and the interpolations share
 * `Blend`. The code relies on unit quaternions, and on q and -q being the same rotation.
 */
#include "base/math/Quaternion.h"

namespace Valdrenne {
namespace {

/// The normalised weighted sum, with `b` moved to the side of the sphere where `a` is.
Quaternion Blend(Quaternion a, float weightA, Quaternion b, float weightB) {
    // Flipping the sign of `b` leaves its rotation unchanged but makes the blend take the shorter
    // way.
    weightB *= Math::Sign(Dot(a, b));
    const Quaternion sum{a.x * weightA + b.x * weightB, a.y * weightA + b.y * weightB, a.z * weightA + b.z * weightB,
                         a.w * weightA + b.w * weightB};
    return sum.Normalized();
}

/// In [0, 360). Rounding noise just below zero reads as 0, not as nearly a full turn.
float ToPositiveDegrees(double radians) {
    const float degrees = static_cast<float>(radians) * Math::RadToDeg;
    // An input of -90 degrees becomes 270, while -0.00001 becomes 0.
    return degrees < -1e-4f ? degrees + 360.0f : std::max(0.0f, degrees);
}

} // namespace

Quaternion Quaternion::Euler(Vector3 degrees) {
    const Vector3 half = degrees * (Math::DegToRad * 0.5f);
    const Quaternion pitch{std::sin(half.x), 0.0f, 0.0f, std::cos(half.x)};
    const Quaternion yaw{0.0f, std::sin(half.y), 0.0f, std::cos(half.y)};
    const Quaternion roll{0.0f, 0.0f, std::sin(half.z), std::cos(half.z)};
    // The rightmost factor acts first, so the order of this product fixes the meaning of the
    // angles. `EulerAngles` inverts exactly this order and must change with it.
    return yaw * pitch * roll;
}

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    const Vector3 direction = axis.Normalized();
    if (direction == Vector3::Zero) {
        return Identity;
    }
    // A quaternion stores half the angle: 90 degrees about y gives y = w = 0.707.
    const float half = degrees * Math::DegToRad * 0.5f;
    const Vector3 v = direction * std::sin(half);
    return {v.x, v.y, v.z, std::cos(half)};
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    const Vector3 front = forward.Normalized();
    const Vector3 right = Cross(up.Normalized(), front).Normalized();
    // The cross product vanishes when `up` is parallel to `forward` or either is zero. Roll is
    // then undetermined, so the shortest turn from +z is used.
    if (right == Vector3::Zero) {
        return FromToRotation(Vector3::Forward, front);
    }
    // `up` may lean towards `forward`; crossing again gives an exact perpendicular, as `FromAxes`
    // requires.
    return FromAxes(right, Cross(front, right), front);
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
    from = from.Normalized();
    to = to.Normalized();
    const Vector3 axis = Cross(from, to).Normalized();
    // Parallel and opposite directions have no cross product. For opposite ones, any perpendicular
    // axis serves for the half turn.
    return AngleAxis(Angle(from, to), axis == Vector3::Zero ? Perpendicular(from) : axis);
}

Quaternion Quaternion::FromAxes(Vector3 right, Vector3 up, Vector3 forward) {
    // Each case yields the result scaled by its largest component, which keeps the rounding error small.
    const float trace = right.x + up.y + forward.z;
    Quaternion scaled;
    if (trace > 0.0f) {
        // With a positive trace, every entry is the true component times 4w. The identity has
        // trace 3 and yields {0, 0, 0, 4}, which normalises to w = 1.
        scaled = {up.z - forward.y, forward.x - right.z, right.y - up.x, 1.0f + trace};
    } else if (right.x >= up.y && right.x >= forward.z) {
        // A half turn about x has trace -1 and lands here with {4, 0, 0, 0}, where dividing by w
        // would fail.
        scaled = {1.0f + right.x - up.y - forward.z, right.y + up.x, right.z + forward.x, up.z - forward.y};
    } else if (up.y >= forward.z) {
        scaled = {right.y + up.x, 1.0f + up.y - right.x - forward.z, up.z + forward.y, forward.x - right.z};
    } else {
        scaled = {right.z + forward.x, up.z + forward.y, 1.0f + forward.z - right.x - up.y, right.y - up.x};
    }
    return scaled.Normalized();
}

Quaternion Quaternion::Normalized() const {
    const float length = std::sqrt(Dot(*this, *this));
    return length > Math::MinLength ? Quaternion{x / length, y / length, z / length, w / length} : Identity;
}

Vector3 Quaternion::EulerAngles() const {
    const double qx = x;
    const double qy = y;
    const double qz = z;
    const double qw = w;
    const double sinPitch = 2.0 * (qw * qx - qy * qz);
    const double sinYaw = 2.0 * (qx * qz + qw * qy);
    const double cosYaw = qw * qw - qx * qx - qy * qy + qz * qz;
    // Never negative, so pitch stays within 90 degrees of level before wrapping: -30 is reported
    // as 330. Using `atan2` instead of `asin` also tolerates a sine rounded past 1.
    const double cosPitch = std::hypot(sinYaw, cosYaw);
    const float pitch = ToPositiveDegrees(std::atan2(sinPitch, cosPitch));

    // Straight up or down, yaw and roll turn about one axis; all of the turn is given to yaw.
    if (cosPitch < 1e-5) {
        // The forward axis has no horizontal part here, so yaw is read from the right axis.
        const double yaw = std::atan2(2.0 * (qw * qy - qx * qz), qw * qw + qx * qx - qy * qy - qz * qz);
        return {pitch, ToPositiveDegrees(yaw), 0.0f};
    }
    const double roll = std::atan2(2.0 * (qx * qy + qw * qz), qw * qw - qx * qx + qy * qy - qz * qz);
    return {pitch, ToPositiveDegrees(std::atan2(sinYaw, cosYaw)), ToPositiveDegrees(roll)};
}

float Angle(Quaternion a, Quaternion b) {
    const Quaternion turn = a.Inverse() * b;
    // The absolute value treats q and -q alike and keeps the result in 0..180. `atan2` stays
    // accurate for tiny angles, where `acos` loses precision.
    return 2.0f * std::atan2(Vector3{turn.x, turn.y, turn.z}.Length(), std::abs(turn.w)) * Math::RadToDeg;
}

Quaternion Lerp(Quaternion from, Quaternion to, float t) {
    t = Math::Clamp01(t);
    return Blend(from, 1.0f - t, to, t);
}

Quaternion Slerp(Quaternion from, Quaternion to, float t) {
    return SlerpUnclamped(from, to, Math::Clamp01(t));
}

Quaternion SlerpUnclamped(Quaternion from, Quaternion to, float t) {
    const float cosine = std::abs(Dot(from, to));
    // Below roughly 3.6 degrees of turn both sine weights approach zero, so a straight blend
    // replaces them.
    if (cosine > 0.9995f) {
        return Blend(from, 1.0f - t, to, t);
    }
    const float arc = std::acos(cosine);
    // The usual division by sin(arc) is left out because `Blend` normalises the sum.
    return Blend(from, std::sin((1.0f - t) * arc), to, std::sin(t * arc));
}

Quaternion RotateTowards(Quaternion current, Quaternion target, float maxDegrees) {
    const float angle = Angle(current, target);
    // With 90 degrees to go and a limit of 30, `t` is 1/3. The zero test prevents a division by
    // zero when `maxDegrees` is negative.
    return angle <= maxDegrees || angle == 0.0f ? target : SlerpUnclamped(current, target, maxDegrees / angle);
}

} // namespace Valdrenne
