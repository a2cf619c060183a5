#pragma once

#include "base/math/Vector3.h"

namespace Valdrenne::Util::Bezier {

/// The cubic curve from `p0` (t = 0) to `p3` (t = 1).
constexpr Vector3 Calculate(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
    const float u = 1.0f - t;
    return p0 * (u * u * u) + p1 * (3.0f * u * u * t) + p2 * (3.0f * u * t * t) + p3 * (t * t * t);
}

/// Measured along `count` straight pieces; 0 without any.
inline float GetLength(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, int count) {
    float length = 0.0f;
    Vector3 previous = p0;
    for (int i = 1; i <= count; ++i) {
        const Vector3 point = Calculate(p0, p1, p2, p3, static_cast<float>(i) / static_cast<float>(count));
        length += Distance(previous, point);
        previous = point;
    }
    return length;
}

} // namespace Valdrenne::Util::Bezier

namespace Valdrenne::Util::CatmullRom {

/// The uniform spline from `p1` (t = 0) to `p2` (t = 1).
constexpr Vector3 Calculate(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
    const float t2 = t * t;
    const float t3 = t2 * t;
    return (p0 * (-t3 + 2 * t2 - t) + p1 * (3 * t3 - 5 * t2 + 2) + p2 * (-3 * t3 + 4 * t2 + t) + p3 * (t3 - t2)) * 0.5f;
}

} // namespace Valdrenne::Util::CatmullRom
