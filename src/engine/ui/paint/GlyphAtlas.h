#pragma once

#include "base/math/Rect.h"
#include "engine/ui/text/FontFace.h"

#include <map>
#include <memory>
#include <tuple>

namespace Valdrenne::Engine {

class Texture;

/// One texture that holds the glyphs in use, each drawn at its exact size in pixels. It also has a white spot, so
/// that plain shapes and text go into the same batch.
class GlyphAtlas {
public:
    struct Entry {
        Rect Pixels; ///< From the pen, with y up. Empty for a blank glyph.
        Rect UV;
    };

    GlyphAtlas();
    ~GlyphAtlas();

    /// Draws the glyph into the atlas if it is not there. Blank when there is no room left.
    Entry Find(const FontFace& face, std::uint32_t glyph, const GlyphRaster& raster);

    /// Whether a glyph has been turned away since the last `Clear`.
    bool HasOverflowed() const { return overflowed_; }
    /// Forgets every glyph. `grow` doubles the sides, up to a limit.
    void Clear(bool grow);

    const Texture& GetTexture() const { return *texture_; }
    /// A point in the white spot, as a rectangle of no size: a quad sampled over it shows its tint alone.
    Rect WhiteUV() const;

private:
    using Key = std::tuple<const FontFace*, std::uint32_t, float, float, float>;

    Entry Add(const GlyphBitmap& bitmap);

    std::unique_ptr<Texture> texture_;
    std::map<Key, Entry> entries_;
    int side_ = 1024;
    int shelfX_ = 0; ///< Glyphs are packed left to right on shelves, from the bottom up.
    int shelfY_ = 0;
    int shelfHeight_ = 0;
    bool overflowed_ = false;
};

} // namespace Valdrenne::Engine
