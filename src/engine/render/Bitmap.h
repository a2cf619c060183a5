#pragma once

#include "base/math/Color.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Valdrenne::Engine {

/// A colour in bytes, as pixels and vertices store it.
struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    static constexpr Color32 From(Color color) {
        return {Color::ToByte(color.r), Color::ToByte(color.g), Color::ToByte(color.b), Color::ToByte(color.a)};
    }
    constexpr Color ToColor() const { return Color::FromBytes(r, g, b, a); }
    constexpr bool operator==(const Color32&) const = default;
};

/// Pixels in memory, bottom row first. Alpha is not premultiplied.
struct Bitmap {
    /// The longest side that every OpenGL ES 3.0 device we meet can hold.
    static constexpr int MaxSide = 8192;

    int Width = 0;
    int Height = 0;
    std::vector<Color32> Pixels;

    static Bitmap Filled(int width, int height, Color32 color = {});
    /// Reads a PNG or JPEG file's bytes; nothing when they are corrupt or the picture is too large.
    static std::optional<Bitmap> Decode(std::string_view bytes);

    Color32& At(int x, int y) { return Pixels[static_cast<std::size_t>(y) * Width + x]; }
    Color32 At(int x, int y) const { return Pixels[static_cast<std::size_t>(y) * Width + x]; }

    /// The bytes of a PNG file; empty for an empty bitmap.
    std::string EncodePng(bool withAlpha = true) const;
    /// Each square of `factor` pixels a side averaged into one, which smooths a picture drawn oversize.
    Bitmap Shrunk(int factor) const;

    bool operator==(const Bitmap&) const = default;
};

} // namespace Valdrenne::Engine
