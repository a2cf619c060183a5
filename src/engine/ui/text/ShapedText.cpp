/*
 * Converts a styled text into one row of glyphs, run by run. A run shares its style, face and
 * script; ShapeRun appends its glyphs and returns where the next one begins, until the characters
 * are used up. A last pass marks the glyphs that may begin a line. Advances and offsets of shaped
 * glyphs already include the style's scale, so layout only has to multiply by the font size.
 */
#include "engine/ui/text/ShapedText.h"

#include "engine/ui/text/FontFace.h"
#include "engine/ui/text/Unicode.h"

namespace Valdrenne::Engine {
namespace {

using Kind = ShapedText::Kind;

constexpr float TabWidth = 1;

bool IsControl(char32_t character) {
    return character < U' ' || character == U'\x7F';
}

/// Where the characters that can be shaped together with the one at `first` end.
std::size_t FindRunEnd(const RichText& text, std::size_t first, Typeface typeface, const FontFace* face) {
    // Script 0 fits any run, which takes on the first real script it meets. A run that starts with
    // a digit becomes Latin at the first Latin letter, and then ends at a Cyrillic one.
    int runScript = Unicode::ScriptOf(text.Characters[first]);
    std::size_t end = first + 1;
    for (; end < text.Characters.size(); ++end) {
        const char32_t character = text.Characters[end];
        if (IsControl(character) || text.Styles[end] != text.Styles[first]) {
            break;
        }
        // Tested before the face, since a lookup for a mark alone could name another face and tear
        // it from its letter.
        if (Unicode::IsAttached(character)) {
            continue;
        }
        const int script = Unicode::ScriptOf(character);
        if (Fonts::Find(typeface, character) != face || (script != 0 && runScript != 0 && script != runScript)) {
            break;
        }
        runScript = script != 0 ? script : runScript;
    }
    return end;
}

/// Appends the glyphs of the run that begins at `first`, and returns where the next one begins.
std::size_t ShapeRun(ShapedText& text, std::size_t first, Typeface typeface) {
    const std::u32string& characters = text.Source.Characters;
    const TextStyle& style = text.Source.Styles[first];
    const auto position = static_cast<std::uint32_t>(first);
    if (style.Sprite >= 0) {
        text.Glyphs.push_back(
            {.Character = position, .Advance = ShapedText::SpriteSize * style.Scale, .Type = Kind::Sprite});
        return first + 1;
    }
    // Control characters have no glyph worth drawing and end a run in FindRunEnd too, so the
    // shaper gets none of them. They still leave an entry, as layout needs the newlines and tabs.
    const FontFace* face = IsControl(characters[first]) ? nullptr : Fonts::Find(typeface, characters[first]);
    if (!face) {
        text.Glyphs.push_back({.Character = position,
                               .Advance = characters[first] == U'\t' ? TabWidth : 0,
                               .Type = characters[first] == U'\n' ? Kind::Newline : Kind::Space});
        return first + 1;
    }

    const std::size_t end = FindRunEnd(text.Source, first, typeface, face);
    // Clusters count from the start of the whole text, not of the run, so they index the
    // characters directly.
    for (const ShapedGlyph& glyph : face->Shape(characters, first, end - first)) {
        text.Glyphs.push_back({.Face = face,
                               .Index = glyph.Index,
                               .Character = glyph.Cluster,
                               .Advance = glyph.Advance * style.Scale,
                               .OffsetX = glyph.OffsetX * style.Scale,
                               .OffsetY = glyph.OffsetY * style.Scale,
                               .Type = characters[glyph.Cluster] == U' ' ? Kind::Space : Kind::Ink});
    }
    return end;
}

} // namespace

ShapedText::ShapedText(RichText source, Typeface typeface) : Source(std::move(source)) {
    for (std::size_t next = 0; next < Source.Characters.size();) {
        next = ShapeRun(*this, next, typeface);
    }
    const std::vector<bool> breaks = Unicode::FindLineBreaks(Source.Characters);
    for (std::size_t i = 1; i < Glyphs.size(); ++i) {
        // A cluster can have several glyphs, and only its first may begin a line. The very first
        // glyph is skipped because it begins one anyway.
        Glyphs[i].MayBeginLine = Glyphs[i].Character != Glyphs[i - 1].Character && breaks[Glyphs[i].Character];
    }
}

} // namespace Valdrenne::Engine
