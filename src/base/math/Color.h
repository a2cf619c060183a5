/*
 * Defines a four-channel float colour with its byte conversions, arithmetic and blending.
 * Arithmetic treats alpha like the other channels and limits nothing, so values can leave 0..1
 * until `ToByte` brings them back. The named constants are declared inside the type and defined
 * after it, because a type is incomplete within its own body.
 */
#pragma once

#include "base/math/Vector4.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace Valdrenne {

/// Channels are nominally 0..1, and alpha is not premultiplied. `Color{r, g, b}` is opaque.
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;

    static const Color White, Black, Clear, Gray, Red, Green, Blue, Yellow, Cyan, Magenta;

    static constexpr Color FromBytes(std::uint8_t red, std::uint8_t green, std::uint8_t blue,
                                     std::uint8_t alpha = 255) {
        // Dividing by 255 maps 255 to exactly 1, and `ToByte` restores the original byte.
        return {red / 255.0f, green / 255.0f, blue / 255.0f, alpha / 255.0f};
    }

    /// One channel, limited to 0..1 and rounded to 0..255.
    static constexpr std::uint8_t ToByte(float channel) {
        // The comparison sends negative values and NaN to 0 before the cast, which would be
        // undefined for them. A channel of 0.5 becomes 127.5 + 0.5 = 128.
        return channel > 0.0f ? static_cast<std::uint8_t>(std::min(channel, 1.0f) * 255.0f + 0.5f) : 0;
    }

    /// Reads "#RGB", "#RGBA", "#RRGGBB" or "#RRGGBBAA", with digits in either case.
    static std::optional<Color> Parse(std::string_view text);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    // Adding two opaque colours gives an alpha of 2; use `WithAlpha` where the result must stay
    // opaque.
    constexpr Color operator+(Color other) const { return {r + other.r, g + other.g, b + other.b, a + other.a}; }
    constexpr Color operator-(Color other) const { return {r - other.r, g - other.g, b - other.b, a - other.a}; }
    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }

    /// Scales alpha too.
    constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }

    constexpr Color& operator+=(Color other) { return *this = *this + other; }
    constexpr Color& operator*=(Color other) { return *this = *this * other; }
    constexpr Color& operator*=(float factor) { return *this = *this * factor; }
    constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color Color::White{1, 1, 1};
inline constexpr Color Color::Black{0, 0, 0};
// Needs its explicit zero alpha, as the default is opaque.
inline constexpr Color Color::Clear{0, 0, 0, 0};
inline constexpr Color Color::Gray{0.5f, 0.5f, 0.5f};
inline constexpr Color Color::Red{1, 0, 0};
inline constexpr Color Color::Green{0, 1, 0};
inline constexpr Color Color::Blue{0, 0, 1};
inline constexpr Color Color::Yellow{1, 1, 0};
inline constexpr Color Color::Cyan{0, 1, 1};
inline constexpr Color Color::Magenta{1, 0, 1};

// A `t` outside 0..1 extrapolates: from 0.2 to 0.6, a `t` of 2 gives 1.0.
constexpr Color LerpUnclamped(Color from, Color to, float t) {
    return from + (to - from) * t;
}

/// `t` is limited to 0..1.
constexpr Color Lerp(Color from, Color to, float t) {
    return LerpUnclamped(from, to, Math::Clamp01(t));
}

constexpr Vector4 ToVector4(Color color) {
    return {color.r, color.g, color.b, color.a};
}

constexpr Color ToColor(Vector4 v) {
    return {v.x, v.y, v.z, v.w};
}

} // namespace Valdrenne
