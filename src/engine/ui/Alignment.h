#pragma once

#include "base/math/Vector2.h"

namespace Valdrenne::Engine {

/// Where something sits in a larger space.
enum class Alignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// The shares of the spare width and height that go to the left of it and above it.
constexpr Vector2 SharesOf(Alignment alignment) {
    const int row = static_cast<int>(alignment) / 3;
    const int column = static_cast<int>(alignment) % 3;
    return {0.5f * static_cast<float>(column), 0.5f * static_cast<float>(row)};
}

} // namespace Valdrenne::Engine
