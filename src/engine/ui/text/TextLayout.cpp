/*
 * Breaks a shaped text into lines for a box and shrinks the font until the result fits. The
 * constructor lays out the whole text at one size and repeats this at smaller ones while Fits is
 * false. BreakLines asks FindLineEnd where each line ends, and AddLine measures the line and
 * stacks it under the previous one. Nothing is shaped again, since advances are in ems.
 */
#include "engine/ui/text/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/text/ShapedText.h"

namespace Valdrenne::Engine {
namespace {

using Kind = ShapedText::Kind;

constexpr float CapHeight = 0.71f; ///< In ems. Capitals are centred in their line.
constexpr float Tolerance = 0.01f; ///< Lets a text fit the box that was measured from it.

struct LineEnd {
    std::size_t End = 0;
    bool SplitsWord = false;
};

/// Fills a line greedily. `limit` is in ems.
LineEnd FindLineEnd(const ShapedText& text, std::size_t first, float limit) {
    // Both equal `first` until a place to break is found. A permitted break is preferred; the
    // start of the last cluster is the fallback that splits a word.
    std::size_t lastBreak = first;
    std::size_t lastCluster = first;
    float pen = 0;
    for (std::size_t i = first; i < text.Glyphs.size(); ++i) {
        const ShapedText::Glyph& glyph = text.Glyphs[i];
        if (glyph.Type == Kind::Newline) {
            // The newline belongs to the line that it ends.
            return {i + 1};
        }
        lastBreak = glyph.MayBeginLine ? i : lastBreak;
        lastCluster = i > first && glyph.Character != text.Glyphs[i - 1].Character ? i : lastCluster;
        pen += glyph.Advance;
        // Spaces may hang over the limit. With glyphs of 1 em and a limit of 5, "ab cd ef"
        // overflows at the 'e' and breaks there, at glyph 6. A single cluster wider than the limit
        // is kept, so each line takes at least one glyph and the caller's loop ends.
        if (pen > limit && glyph.Type != Kind::Space && lastCluster > first) {
            return lastBreak > first ? LineEnd{lastBreak} : LineEnd{lastCluster, true};
        }
    }
    return {text.Glyphs.size()};
}

void AddLine(TextLayout& layout, const ShapedText& text, std::size_t first, std::size_t end, float spacing) {
    TextLayout::Line line{.First = first, .End = end};
    // An empty line has no glyph to take a scale from and gets the label's own. Other lines start
    // from 0, so that one with only small text becomes lower.
    float scale = first == end ? 1 : 0;
    float pen = 0;
    for (std::size_t i = first; i < end; ++i) {
        const ShapedText::Glyph& glyph = text.Glyphs[i];
        scale = std::max(scale, text.StyleOf(glyph).Scale);
        pen += glyph.Advance * layout.FontSize;
        line.Width = glyph.Type == Kind::Space || glyph.Type == Kind::Newline ? line.Width : pen;
    }
    const float em = scale * layout.FontSize;
    // Spacing adds to the gap above each line but the first. At size 20 a line is 26 high, and a
    // spacing of 1.5 adds 13.
    line.Top = layout.Lines.empty() ? 0 : layout.Height + (spacing - 1) * TextLayout::LineHeight * em;
    line.Baseline = line.Top + (TextLayout::LineHeight + CapHeight) / 2 * em;
    line.Bottom = line.Top + TextLayout::LineHeight * em;

    layout.Width = std::max(layout.Width, line.Width);
    layout.Height = line.Bottom;
    layout.Lines.push_back(line);
}

TextLayout BreakLines(const ShapedText& text, const TextBox& box, float fontSize) {
    TextLayout layout;
    layout.FontSize = fontSize;
    // Without wrapping the limit is infinite, and only newlines end a line.
    const float limit = box.Wrap ? (box.Width + Tolerance) / fontSize : TextBox::Unbounded;
    for (std::size_t first = 0; first < text.Glyphs.size();) {
        const auto [end, splitsWord] = FindLineEnd(text, first, limit);
        AddLine(layout, text, first, end, box.LineSpacing);
        layout.Fits &= !splitsWord;
        first = end;
    }
    // An empty text still gets a line, and a final newline opens an empty one, which leaves a
    // caret somewhere to stand.
    if (text.Glyphs.empty() || text.Glyphs.back().Type == Kind::Newline) {
        AddLine(layout, text, text.Glyphs.size(), text.Glyphs.size(), box.LineSpacing);
    }
    // The air above the first line and below the last may hang out of the box.
    const float inkHeight = layout.Height - (TextLayout::LineHeight - 1) * fontSize;
    // One line at size 20 is 26 high but counts as 20 here. The &= preserves a failure already
    // noted for a split word.
    layout.Fits &= layout.Width <= box.Width + 2 * Tolerance && inkHeight <= box.Height + Tolerance;
    return layout;
}

} // namespace

TextLayout::TextLayout(const ShapedText& text, const TextBox& box) {
    // Whole steps keep the number of sizes in the glyph atlas small.
    const float smallest = std::max(box.MinFontSize, 1.0f);
    // At least 1, because BreakLines divides by it.
    float size = std::max(box.FontSize, 1.0f);
    *this = BreakLines(text, box, size);
    while (!Fits && size > smallest) {
        // The step is about a thirty-second, rounded up: 40 goes to 38, and 20 to 19. It is never
        // below 1, so the loop ends.
        size = std::max(size - std::ceil(size / 32), smallest);
        *this = BreakLines(text, box, size);
    }
}

} // namespace Valdrenne::Engine
