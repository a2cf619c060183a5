#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

namespace Valdrenne::Engine {

/// One glyph of a shaped run. Lengths are in ems.
struct ShapedGlyph {
    std::uint32_t Index = 0;   ///< In its face.
    std::uint32_t Cluster = 0; ///< The first character that it stands for.
    float Advance = 0;
    float OffsetX = 0;
    float OffsetY = 0;
};

/// How a glyph is to be turned into pixels.
struct GlyphRaster {
    float Size = 0;    ///< Pixels to the em.
    float Outline = 0; ///< Pixels by which the shape grows on every side.
    float ShiftX = 0;  ///< The fraction of a pixel by which the pen is right of the grid.
};

/// The coverage of a glyph, top row first.
struct GlyphBitmap {
    int Left = 0; ///< Pixels from the pen to the left edge.
    int Top = 0;  ///< Pixels from the baseline up to the top edge.
    int Width = 0;
    int Height = 0;
    std::vector<std::uint8_t> Coverage;
};

/// One face of a font file, able to shape text and to draw its glyphs. Needs no GL.
class FontFace {
public:
    /// Null when the file is missing or not a font. `index` picks a face of a collection.
    static std::unique_ptr<FontFace> Open(const std::filesystem::path& file, int index);
    ~FontFace();

    bool Has(char32_t character) const;

    /// Shapes `count` characters of one script from `first` on, left to right. The rest of `text` is context.
    std::vector<ShapedGlyph> Shape(std::u32string_view text, std::size_t first, std::size_t count) const;

    /// Empty for a blank glyph.
    GlyphBitmap Rasterize(std::uint32_t glyph, const GlyphRaster& raster) const;

private:
    struct Handles;

    FontFace();

    std::unique_ptr<Handles> handles_;
};

} // namespace Valdrenne::Engine
