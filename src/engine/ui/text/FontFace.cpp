/*
 * A font file is opened twice, by HarfBuzz to choose and place glyphs and by FreeType to draw
 * them. Shape gives glyph numbers and distances in ems, which hold at any size; Rasterize draws
 * one such number at a size in pixels. Rasterize is const, yet it sets the size and the loaded
 * glyph on the shared FT_Face, so calls on one face must not run at the same time.
 */
#include "engine/ui/text/FontFace.h"

#include <cmath>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H
#include <hb.h>

namespace Valdrenne::Engine {
namespace {

/// FreeType counts in 64ths of a pixel.
FT_Pos ToFixed(float pixels) {
    return std::lround(pixels * 64);
}

void Grow(FT_Library library, FT_Glyph& glyph, float pixels) {
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(library, &stroker) == 0) {
        FT_Stroker_Set(stroker, ToFixed(pixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        // The outer border alone is kept, which fills the whole grown shape rather than a ring.
        // The old glyph is freed and replaced; if stroking fails, it stays as it was.
        FT_Glyph_StrokeBorder(&glyph, stroker, /*inside=*/0, /*destroy=*/1);
        FT_Stroker_Done(stroker);
    }
}

GlyphBitmap Copy(const FT_BitmapGlyphRec& source) {
    GlyphBitmap bitmap{.Left = source.left,
                       .Top = source.top,
                       .Width = static_cast<int>(source.bitmap.width),
                       .Height = static_cast<int>(source.bitmap.rows)};
    for (int row = 0; row < bitmap.Height; ++row) {
        // Rows may be padded, such as 5 pixels in 8 bytes. Copying row by row leaves the padding
        // out, so Coverage holds exactly Width bytes to a row.
        const unsigned char* pixels = source.bitmap.buffer + std::ptrdiff_t{row} * source.bitmap.pitch;
        bitmap.Coverage.insert(bitmap.Coverage.end(), pixels, pixels + bitmap.Width);
    }
    return bitmap;
}

} // namespace

struct FontFace::Handles {
    FT_Library Library = nullptr;
    FT_Face Face = nullptr;
    hb_font_t* Shaper = nullptr;

    ~Handles() {
        hb_font_destroy(Shaper);
        FT_Done_FreeType(Library); // Closes the face too.
    }
};

FontFace::FontFace() : handles_(std::make_unique<Handles>()) {}
FontFace::~FontFace() = default;

std::unique_ptr<FontFace> FontFace::Open(const std::filesystem::path& file, int index) {
    std::unique_ptr<FontFace> font(new FontFace);
    Handles& handles = *font->handles_;
    // On failure the unique_ptr releases what was opened so far. A face must be scalable because
    // Rasterize works from outlines.
    if (FT_Init_FreeType(&handles.Library) != 0 ||
        FT_New_Face(handles.Library, file.c_str(), index, &handles.Face) != 0 || !FT_IS_SCALABLE(handles.Face)) {
        return nullptr;
    }
    hb_blob_t* blob = hb_blob_create_from_file(file.c_str());
    hb_face_t* face = hb_face_create(blob, static_cast<unsigned>(index));
    handles.Shaper = hb_font_create(face);
    // The font keeps the face alive and the face keeps the blob, so these two references can go at
    // once.
    hb_face_destroy(face);
    hb_blob_destroy(blob);
    return font;
}

bool FontFace::Has(char32_t character) const {
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(handles_->Shaper, character, &glyph) != 0;
}

std::vector<ShapedGlyph> FontFace::Shape(std::u32string_view text, std::size_t first, std::size_t count) const {
    // Lining figures keep the numbers of the heading face level with its capitals.
    static constexpr hb_feature_t LiningFigures{HB_TAG('l', 'n', 'u', 'm'), 1, HB_FEATURE_GLOBAL_START,
                                                HB_FEATURE_GLOBAL_END};

    const std::unique_ptr<hb_buffer_t, decltype(&hb_buffer_destroy)> buffer(hb_buffer_create(), hb_buffer_destroy);
    // The whole text goes in along with the range, so letters at its ends are shaped with their
    // neighbours in view. Cluster therefore counts from the start of `text`, not from `first`.
    hb_buffer_add_utf32(buffer.get(), reinterpret_cast<const std::uint32_t*>(text.data()),
                        static_cast<int>(text.size()), static_cast<unsigned>(first), static_cast<int>(count));
    hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
    hb_buffer_set_language(buffer.get(), hb_language_from_string("und", -1)); // Not that of the process's locale.
    // Fills in only what is still unset, here the script, so it has to follow the two calls above.
    hb_buffer_guess_segment_properties(buffer.get());
    hb_shape(handles_->Shaper, buffer.get(), &LiningFigures, 1);

    unsigned length = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &length);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    // No scale is set on the hb_font, so positions come in font units: 1024 with 2048 to the em is
    // 0.5.
    const float toEms = 1.0f / static_cast<float>(handles_->Face->units_per_EM);

    std::vector<ShapedGlyph> glyphs(length);
    for (unsigned i = 0; i < length; ++i) {
        glyphs[i] = {.Index = infos[i].codepoint,
                     .Cluster = infos[i].cluster,
                     .Advance = static_cast<float>(positions[i].x_advance) * toEms,
                     .OffsetX = static_cast<float>(positions[i].x_offset) * toEms,
                     .OffsetY = static_cast<float>(positions[i].y_offset) * toEms};
    }
    return glyphs;
}

GlyphBitmap FontFace::Rasterize(std::uint32_t glyph, const GlyphRaster& raster) const {
    // Light hinting moves points only up and down, so the shaped advances stay true.
    const FT_Face face = handles_->Face;
    // At 72 dots to the inch a point is one pixel. A failure gives an empty bitmap, which looks
    // the same as a blank glyph.
    if (FT_Set_Char_Size(face, 0, ToFixed(raster.Size), 72, 72) != 0 ||
        FT_Load_Glyph(face, glyph, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0) {
        return {};
    }
    // Has to come before FT_Get_Glyph, which copies the outline. A shift of 1/3 becomes 21 64ths.
    FT_Outline_Translate(&face->glyph->outline, ToFixed(raster.ShiftX), 0);

    FT_Glyph shape = nullptr;
    if (FT_Get_Glyph(face->glyph, &shape) != 0) {
        return {};
    }
    if (raster.Outline > 0) {
        Grow(handles_->Library, shape, raster.Outline);
    }
    GlyphBitmap bitmap;
    // On success `shape` becomes the bitmap glyph and the outline is freed; on failure it is still
    // the outline. Either way one FT_Done_Glyph remains to be called.
    if (FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, /*destroy=*/1) == 0) {
        bitmap = Copy(*reinterpret_cast<FT_BitmapGlyph>(shape));
    }
    FT_Done_Glyph(shape);
    return bitmap;
}

} // namespace Valdrenne::Engine
