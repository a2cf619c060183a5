#pragma once

#include "base/math/Vector3.h"

#include <vector>

/// Projections onto the planes of two axes. The forms ending in N are normalised, or zero when too short for that.
namespace Valdrenne::Util::Extentions {

constexpr Vector3 XY(Vector3 v) {
    return {v.x, v.y, 0.0f};
}

constexpr Vector3 YZ(Vector3 v) {
    return {0.0f, v.y, v.z};
}

constexpr Vector3 XZ(Vector3 v) {
    return {v.x, 0.0f, v.z};
}

inline Vector3 XYN(Vector3 v) {
    return XY(v).Normalized();
}

inline Vector3 YZN(Vector3 v) {
    return YZ(v).Normalized();
}

inline Vector3 XZN(Vector3 v) {
    return XZ(v).Normalized();
}

/// Puts `item` in the place of the first element that `matches`, if there is one.
template <class T, class Predicate>
void Replace(std::vector<T>& list, std::type_identity_t<T> item, Predicate matches) {
    if (const auto found = std::ranges::find_if(list, matches); found != list.end()) {
        *found = std::move(item);
    }
}

} // namespace Valdrenne::Util::Extentions

// The projections are part of everyday vector code, so they need no qualifying.
namespace Valdrenne {
using Util::Extentions::XY, Util::Extentions::YZ, Util::Extentions::XZ;
using Util::Extentions::XYN, Util::Extentions::YZN, Util::Extentions::XZN;
} // namespace Valdrenne
