#pragma once

#include "base/math/Vector2.h"

namespace Valdrenne {

/// An axis-aligned rectangle; `x` and `y` are its lower left corner.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    static constexpr Rect FromMinMax(Vector2 min, Vector2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    constexpr Vector2 Min() const { return {x, y}; }
    constexpr Vector2 Max() const { return {x + width, y + height}; }
    constexpr Vector2 Size() const { return {width, height}; }
    constexpr Vector2 Center() const { return Min() + Size() * 0.5f; }
    constexpr bool IsEmpty() const { return width <= 0.0f || height <= 0.0f; }

    /// The lower and left edges are inside, the other two outside.
    constexpr bool Contains(Vector2 point) const {
        return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
    }

    constexpr bool Overlaps(const Rect& other) const { return !Intersection(other).IsEmpty(); }

    /// Empty when the two do not overlap.
    constexpr Rect Intersection(const Rect& other) const {
        const Vector2 min = Valdrenne::Max(Min(), other.Min());
        return FromMinMax(min, Valdrenne::Max(min, Valdrenne::Min(Max(), other.Max())));
    }

    constexpr bool operator==(const Rect&) const = default;
};

} // namespace Valdrenne
