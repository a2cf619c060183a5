/*
 * Converts between directions and signed angles, draws random ground points and walks polylines.
 * The angle functions normalise their input, take the size of the angle from a cosine and its sign
 * from a separate side test.
 */
#include "base/math/Calc.h"

namespace Valdrenne::Util::Calc {
namespace {

float SignedDegrees(float cosine, bool positive) {
    // Rounding can push the cosine of two unit vectors just past 1, where `acos` would return NaN.
    const float degrees = std::acos(Math::Clamp(cosine, -1.0f, 1.0f)) * 180.0f / Math::Pi;
    return positive ? degrees : -degrees;
}

} // namespace

RandomGenerator& Random() {
    static RandomGenerator generator = RandomGenerator::FromClock();
    return generator;
}

float GetAngle(PVector3 cur, PVector3 tar, PVector3 up) {
    const bool clockwise = PVector3::Dot(PVector3::Cross(cur, tar), up) > 0.0f;
    return SignedDegrees(PVector3::Dot(cur.normalized(), tar.normalized()), clockwise);
}

float GetAngleY(PVector3 tar) {
    const PVector3 direction = tar.normalized();
    return SignedDegrees(direction.z, direction.x > 0.0f);
}

float GetAngleX(PVector3 tar) {
    const PVector3 direction = tar.normalized();
    return SignedDegrees(direction.z, direction.y < 0.0f);
}

PVector3 GetRotateY(float degrees) {
    const float radians = degrees * Math::DegToRad;
    return {std::sin(radians), 0.0f, std::cos(radians)};
}

PVector3 RandomInsideXZ() {
    const auto turn = static_cast<float>(Random().NextDouble());
    const auto radius = static_cast<float>(Random().NextDouble());
    return GetRotateY(turn * 360.0f) * radius;
}

void GetWayPos(std::span<const PVector3> ways, float dist, PVector3& pos, PVector3& dir) {
    for (std::size_t i = 0; i + 1 < ways.size(); ++i) {
        const PVector3 piece = ways[i + 1] - ways[i];
        // With points at x = 0, 3 and 5 and `dist` 4, the first piece uses up 3 and the remaining
        // 1 gives x = 4. The strict comparison steps over pieces of zero length, which have no
        // direction, unless `dist` is negative.
        if (dist < piece.magnitude()) {
            dir = piece.normalized();
            pos = ways[i] + dir * dist;
            return;
        }
        dist -= piece.magnitude();
    }
    if (!ways.empty()) {
        pos = ways.back();
    }
    if (ways.size() > 1) {
        dir = (ways[ways.size() - 2] - ways.back()).normalized();
    }
}

} // namespace Valdrenne::Util::Calc
