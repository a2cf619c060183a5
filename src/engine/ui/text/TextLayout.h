#pragma once

#include <cstddef>
#include <limits>
#include <vector>

namespace Valdrenne::Engine {

struct ShapedText;

/// The room that a text is given, in canvas units.
struct TextBox {
    static constexpr float Unbounded = std::numeric_limits<float>::infinity();

    float Width = Unbounded;
    float Height = Unbounded;
    float FontSize = 0;
    float MinFontSize = 0; ///< The text shrinks, down to this size, until it fits.
    float LineSpacing = 1;
    bool Wrap = true;

    bool operator==(const TextBox&) const = default;
};

/// A shaped text broken into lines. Lengths are in canvas units, and y runs down from the top of the first line.
struct TextLayout {
    /// The distance between two baselines in ems. It is the same for every face, so that languages line up.
    static constexpr float LineHeight = 1.3f;

    struct Line {
        std::size_t First = 0; ///< Its glyphs are [First, End).
        std::size_t End = 0;
        float Width = 0; ///< Without trailing spaces.
        float Top = 0;
        float Baseline = 0;
        float Bottom = 0;
    };

    TextLayout() = default;
    TextLayout(const ShapedText& text, const TextBox& box);

    std::vector<Line> Lines; ///< At least one.
    float FontSize = 0;      ///< After shrinking.
    float Width = 0;
    float Height = 0;
    bool Fits = true; ///< False when it overflows its box, or a word had to be split.
};

} // namespace Valdrenne::Engine
