#pragma once

#include <cstdint>
#include <vector>

#include "engine/ui/text/Fonts.h"
#include "engine/ui/text/RichText.h"

namespace Valdrenne::Engine {

/// A text as one endless line of glyphs. Lengths are in ems of the label's size, so that the costly shaping is done
/// once however often the text is wrapped or shrunk.
struct ShapedText {
    /// The width and height of a `<sprite>`, in ems.
    static constexpr float SpriteSize = 1.2f;

    enum class Kind : std::uint8_t { Ink, Space, Newline, Sprite };

    struct Glyph {
        const FontFace* Face = nullptr; ///< Set for `Ink`.
        std::uint32_t Index = 0;
        std::uint32_t Character = 0; ///< The first one that it stands for.
        float Advance = 0;
        float OffsetX = 0;
        float OffsetY = 0;
        Kind Type = Kind::Ink;
        bool MayBeginLine = false;
    };

    ShapedText() = default;
    ShapedText(RichText source, Typeface typeface);

    const TextStyle& StyleOf(const Glyph& glyph) const { return Source.Styles[glyph.Character]; }

    RichText Source;
    std::vector<Glyph> Glyphs;
};

} // namespace Valdrenne::Engine
