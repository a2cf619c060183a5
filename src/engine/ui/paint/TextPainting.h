#pragma once

#include "base/math/Color.h"
#include "base/math/Rect.h"
#include "engine/ui/Alignment.h"
#include "engine/ui/text/ShapedText.h"
#include "engine/ui/text/TextLayout.h"

#include <memory>
#include <span>

namespace Valdrenne::Engine {

class Painter;
class Texture;

/// A laid-out text at its place in a rectangle. It only refers to the text.
struct PlacedText {
    const ShapedText& Text;
    const TextLayout& Layout;
    Rect Area;
    Alignment Align = Alignment::Center;

    /// The point from which a line's `Top`, `Baseline` and `Bottom` are measured down, at the line's left end.
    Vector2 OriginOf(const TextLayout::Line& line) const;

    /// A rectangle of no width in front of a character, or behind the last one.
    Rect CaretAt(std::size_t character) const;
    /// The character in front of which the caret is nearest to `point`.
    std::size_t CharacterAt(Vector2 point) const;
};

/// Lengths are in canvas units.
struct TextLook {
    Color Tint;
    float Outline = 0;
    Color OutlineColor;
    Vector2 Shadow; ///< Its offset; zero for none.
    Color ShadowColor;
    std::span<const std::shared_ptr<Texture>> Sprites;
};

void PaintText(Painter& painter, const PlacedText& text, const TextLook& look);

} // namespace Valdrenne::Engine
