#pragma once

#include "base/math/Rect.h"
#include "base/reflect/Codec.h"

namespace Valdrenne::Engine {

/// Distances inward from the four edges of a rectangle.
struct Insets {
    float Left = 0;
    float Top = 0;
    float Right = 0;
    float Bottom = 0;

    constexpr Vector2 Sum() const { return {Left + Right, Top + Bottom}; }

    constexpr Rect Shrink(const Rect& rect) const {
        return {rect.x + Left, rect.y + Bottom, rect.width - Left - Right, rect.height - Top - Bottom};
    }

    constexpr bool operator==(const Insets&) const = default;
};

} // namespace Valdrenne::Engine

/// One number for all edges, `[horizontal, vertical]`, or `[left, top, right, bottom]`.
template <>
struct Valdrenne::Codec<Valdrenne::Engine::Insets> {
    static void Read(Engine::Insets& value, const Json& json, JsonReader& reader);
    static Json Write(const Engine::Insets& value, JsonWriter& writer);
};
