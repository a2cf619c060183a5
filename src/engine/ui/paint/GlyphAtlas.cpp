/*
 * Packs rasterized glyphs into one texture, in rows called shelves, and remembers where each went.
 * A glyph is rasterized when first asked for, and later requests with the same key return the
 * stored entry. When one does not fit, the atlas only sets a flag and returns an empty entry; its
 * owner must then clear it and ask for the glyphs again.
 */
#include "engine/ui/paint/GlyphAtlas.h"

#include "engine/render/Texture.h"

#include <algorithm>

namespace Valdrenne::Engine {
namespace {

constexpr int MaxSide = 4096;
constexpr int WhiteSide = 4;
constexpr int Border = 1; ///< Clear pixels around each glyph, into which its edge fades when it is scaled.
constexpr Color32 ClearWhite{255, 255, 255, 0};

} // namespace

GlyphAtlas::GlyphAtlas() : texture_(std::make_unique<Texture>(Bitmap::Filled(1, 1))) {
    Clear(false);
}

GlyphAtlas::~GlyphAtlas() = default;

void GlyphAtlas::Clear(bool grow) {
    side_ = std::min(grow ? 2 * side_ : side_, MaxSide);
    texture_->SetPixels(Bitmap::Filled(side_, side_, ClearWhite));
    texture_->SetRegion(0, 0, Bitmap::Filled(WhiteSide, WhiteSide, Color32::From(Color::White)));
    entries_.clear();
    shelfX_ = WhiteSide + Border;
    shelfY_ = 0;
    shelfHeight_ = WhiteSide + Border;
    overflowed_ = false;
}

Rect GlyphAtlas::WhiteUV() const {
    // A rectangle of no size, two pixels inside the white square, so that texture filtering mixes
    // in nothing from outside it.
    const Vector2 middle = Vector2::One * (0.5f * WhiteSide / static_cast<float>(side_));
    return Rect::FromMinMax(middle, middle);
}

GlyphAtlas::Entry GlyphAtlas::Find(const FontFace& face, std::uint32_t glyph, const GlyphRaster& raster) {
    const auto [entry, isNew] = entries_.try_emplace({&face, glyph, raster.Size, raster.Outline, raster.ShiftX});
    if (isNew) {
        // An empty result is stored too, so a glyph that found no room is not tried again until
        // `Clear`.
        entry->second = Add(face.Rasterize(glyph, raster));
    }
    return entry->second;
}

GlyphAtlas::Entry GlyphAtlas::Add(const GlyphBitmap& bitmap) {
    if (bitmap.Coverage.empty()) {
        return {};
    }
    Bitmap patch = Bitmap::Filled(bitmap.Width + 2 * Border, bitmap.Height + 2 * Border, ClearWhite);
    // With a side of 512 and 505 pixels used, a patch 12 wide starts a new shelf, just past the
    // tallest patch of this one.
    if (shelfX_ + patch.Width > side_) {
        shelfX_ = 0;
        shelfY_ += std::exchange(shelfHeight_, 0);
    }
    if (patch.Width > side_ || shelfY_ + patch.Height > side_) {
        overflowed_ = true;
        return {};
    }

    auto coverage = bitmap.Coverage.begin();
    // The coverage begins with the glyph's top row, while the patch's y runs upwards.
    for (int y = bitmap.Height - 1; y >= 0; --y) {
        for (int x = 0; x < bitmap.Width; ++x) {
            patch.At(x + Border, y + Border).a = *coverage++;
        }
    }
    texture_->SetRegion(shelfX_, shelfY_, patch);

    const auto toRect = [&patch](int x, int y, int unit) {
        const auto scaled = [unit](int pixels) { return static_cast<float>(pixels) / static_cast<float>(unit); };
        return Rect{scaled(x), scaled(y), scaled(patch.Width), scaled(patch.Height)};
    };
    const Entry entry{toRect(bitmap.Left - Border, bitmap.Top - bitmap.Height - Border, 1),
                      toRect(shelfX_, shelfY_, side_)};
    shelfX_ += patch.Width;
    shelfHeight_ = std::max(shelfHeight_, patch.Height);
    return entry;
}

} // namespace Valdrenne::Engine
