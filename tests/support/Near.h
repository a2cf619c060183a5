#pragma once

#include "base/Format.h"
#include "base/math/Math.h"

#include <gmock/gmock.h>

namespace Valdrenne {

inline void PrintTo(Vector2 v, std::ostream* out) {
    *out << Format("({0}, {1})", v.x, v.y);
}

inline void PrintTo(Vector3 v, std::ostream* out) {
    *out << Format("({0}, {1}, {2})", v.x, v.y, v.z);
}

} // namespace Valdrenne

namespace Valdrenne::Testing {

/// Matches a point no further than `tolerance` from `expected`.
inline auto IsNear(Vector3 expected, float tolerance = 1e-4f) {
    return testing::ResultOf(
        "distance to " + testing::PrintToString(expected),
        [expected](Vector3 actual) { return Distance(actual, expected); }, testing::Le(tolerance));
}

} // namespace Valdrenne::Testing
