/*
 * Text that is already laid out becomes quads from the glyph atlas, and the same measurements
 * place the caret. PaintText stacks shadow, outline and ink as passes in one figure, then gives
 * each sprite its own. A pen starts at OriginOf and moves by advances in ems times the font size;
 * CaretAt and CharacterAt repeat that walk, so the three have to agree. Both lookups need a layout
 * with at least one line.
 */
#include "engine/ui/paint/TextPainting.h"

#include "engine/ui/paint/Painter.h"

#include <algorithm>

namespace Valdrenne::Engine {
namespace {

using Kind = ShapedText::Kind;

constexpr float MaxGlyphPixels = 512;
constexpr float FineSpacingBelow = 40; ///< Smaller glyphs are drawn for thirds of a pixel, to keep their spacing even.
constexpr float SpriteDrop = 0.245f;   ///< Ems below the baseline, which centres a sprite on the capitals.

/// Calls `visit(glyph, pen)` for the glyphs of one kind on the lines that can be seen.
template <class Visit>
void ForEachGlyph(const Painter& painter, const PlacedText& text, Kind kind, Visit visit) {
    const float em = text.Layout.FontSize;
    for (const TextLayout::Line& line : text.Layout.Lines) {
        const Vector2 origin = text.OriginOf(line);
        // Bottom is measured down, so the box starts there. The extra em above and below leaves
        // room for ink, outlines and shadows that go past the line.
        if (!painter.IsVisible({origin.x, origin.y - line.Bottom - em, line.Width, line.Bottom - line.Top + 2 * em})) {
            continue;
        }
        Vector2 pen{origin.x, origin.y - line.Baseline};
        for (std::size_t i = line.First; i < line.End; ++i) {
            const ShapedText::Glyph& glyph = text.Text.Glyphs[i];
            if (glyph.Type == kind) {
                visit(glyph, pen);
            }
            // Glyphs of other kinds move the pen too, or those after them would slide left.
            pen.x += glyph.Advance * em;
        }
    }
}

/// One pass over the glyphs. Only the top layer takes the colours of the tags.
struct Layer {
    Color Tint;
    float Outline = 0;
    Vector2 Offset;
    bool IsTop = false;
};

void PaintLayer(Painter& painter, const PlacedText& text, const Layer& layer) {
    // Glyphs are fitted to the window's pixels. Those of a scaled or turned label get a grid of the same density.
    const float density = painter.CanvasScale;
    const bool isOnGrid = painter.ToPixels.IsUpright() && std::abs(painter.ToPixels.X.x - density) < 1e-3f;
    const Vector2 gridOrigin = isOnGrid ? painter.ToPixels.Origin : Vector2{};
    const float pixelsPerEm = text.Layout.FontSize * density;

    ForEachGlyph(painter, text, Kind::Ink, [&](const ShapedText::Glyph& glyph, Vector2 pen) {
        const TextStyle& style = text.Text.StyleOf(glyph);
        // Steps of a quarter pixel let close sizes share one drawing: 13.1 becomes 13, and 13.2
        // becomes 13.25.
        const float size = std::min(std::round(pixelsPerEm * style.Scale * 4) / 4, MaxGlyphPixels);
        const float phases = size < FineSpacingBelow && layer.Outline == 0 ? 3 : 1;
        const Vector2 exact = gridOrigin + (pen + layer.Offset) * density;
        // Counted in thirds for small glyphs: at 10.4 the phase is 31, whole.x is 10 and the glyph
        // is drawn shifted by 1/3.
        const float phase = std::round((exact.x + glyph.OffsetX * pixelsPerEm) * phases);
        // The baseline is rounded apart from the glyph's own offset, so the glyphs of a line share
        // one row of pixels.
        const Vector2 whole{std::floor(phase / phases), std::round(exact.y) + std::round(glyph.OffsetY * pixelsPerEm)};

        const GlyphAtlas::Entry entry = painter.Atlas.Find(
            *glyph.Face, glyph.Index, {size, layer.Outline * density, (phase - whole.x * phases) / phases});
        if (!entry.Pixels.IsEmpty()) {
            // The origin was added to find the grid. It comes off here because ToPixels adds it
            // again.
            const Vector2 shift = whole - gridOrigin;
            painter.AddQuad(
                Rect::FromMinMax((shift + entry.Pixels.Min()) / density, (shift + entry.Pixels.Max()) / density),
                entry.UV, layer.IsTop && style.Tint ? style.Tint->WithAlpha(style.Tint->a * layer.Tint.a) : layer.Tint);
        }
    });
}

} // namespace

Vector2 PlacedText::OriginOf(const TextLayout::Line& line) const {
    const Vector2 shares = SharesOf(Align);
    return {Area.x + (Area.width - line.Width) * shares.x, Area.Max().y - (Area.height - Layout.Height) * shares.y};
}

Rect PlacedText::CaretAt(std::size_t character) const {
    const auto isBefore = [&](std::size_t glyph) { return Text.Glyphs[glyph].Character < character; };
    // The end of a line belongs to the next one: if that begins with character 5, a caret at 5
    // goes there. The last line is not tested and so catches the end of the text.
    const auto line = std::find_if(Layout.Lines.begin(), Layout.Lines.end() - 1, [&](const TextLayout::Line& each) {
        return (each.End < Text.Glyphs.size() ? Text.Glyphs[each.End].Character : Text.Source.Characters.size()) >
               character;
    });
    Vector2 pen = OriginOf(*line);
    for (std::size_t i = line->First; i < line->End && isBefore(i); ++i) {
        pen.x += Text.Glyphs[i].Advance * Layout.FontSize;
    }
    return {pen.x, pen.y - line->Bottom, 0, line->Bottom - line->Top};
}

std::size_t PlacedText::CharacterAt(Vector2 point) const {
    const auto last = Layout.Lines.end() - 1;
    // The first line whose bottom is not above the point. A point above the text gets the first
    // line, one below it the last.
    const auto line = std::find_if(Layout.Lines.begin(), last, [&](const TextLayout::Line& each) {
        return point.y >= OriginOf(each).y - each.Bottom;
    });
    float pen = OriginOf(*line).x;
    for (std::size_t i = line->First; i < line->End; ++i) {
        const float advance = Text.Glyphs[i].Advance * Layout.FontSize;
        // A glyph from 20 to 30 is split at 25. On lines before the last, the final glyph takes
        // all points to its right, since the position behind it is the start of the next line.
        if (point.x < pen + advance / 2 || (line != last && i + 1 == line->End)) {
            return Text.Glyphs[i].Character;
        }
        pen += advance;
    }
    return Text.Source.Characters.size();
}

void PaintText(Painter& painter, const PlacedText& text, const TextLook& look) {
    const auto faded = [&look](Color color) { return color.WithAlpha(color.a * look.Tint.a); };
    painter.BeginFigure(&painter.Atlas.GetTexture());
    if (look.Shadow != Vector2::Zero) {
        // The shadow gets the outline's width too, so it matches the outlined text.
        PaintLayer(painter, text, {faded(look.ShadowColor), look.Outline, look.Shadow});
    }
    if (look.Outline > 0) {
        PaintLayer(painter, text, {.Tint = faded(look.OutlineColor), .Outline = look.Outline});
    }
    PaintLayer(painter, text, {.Tint = look.Tint, .IsTop = true});

    ForEachGlyph(painter, text, Kind::Sprite, [&](const ShapedText::Glyph& glyph, Vector2 pen) {
        const TextStyle& style = text.Text.StyleOf(glyph);
        const auto index = static_cast<std::size_t>(style.Sprite);
        // A negative index would become huge in the cast, so one comparison covers both ends.
        if (index < look.Sprites.size() && look.Sprites[index]) {
            const float em = text.Layout.FontSize * style.Scale;
            const float side = ShapedText::SpriteSize * em;
            painter.BeginFigure(look.Sprites[index].get());
            painter.AddQuad({pen.x, pen.y - SpriteDrop * em, side, side}, {0, 0, 1, 1}, faded(Color::White));
        }
    });
}

} // namespace Valdrenne::Engine
