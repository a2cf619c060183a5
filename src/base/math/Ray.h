/*
 * Holds a half-line as plain data; nothing here normalises its direction.
 */
#pragma once

#include "base/math/Vector3.h"

namespace Valdrenne {

struct Ray {
    Vector3 Origin;
    Vector3 Direction = Vector3::Forward; ///< Of length 1.

    constexpr bool operator==(const Ray&) const = default;
};

} // namespace Valdrenne
