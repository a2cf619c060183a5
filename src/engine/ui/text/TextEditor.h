#pragma once

#include <algorithm>
#include <string>
#include <string_view>

namespace Valdrenne::Engine {

/// A text with a caret and a selection. Positions count characters.
class TextEditor {
public:
    const std::u32string& Text() const { return text_; }

    std::size_t Caret() const { return caret_; }
    std::size_t SelectionStart() const { return std::min(caret_, anchor_); }
    std::size_t SelectionEnd() const { return std::max(caret_, anchor_); }
    std::u32string Selection() const { return text_.substr(SelectionStart(), SelectionEnd() - SelectionStart()); }

    /// `select` extends the selection instead of dropping it.
    void MoveTo(std::size_t position, bool select);
    /// By one character with its marks.
    void Step(bool forward, bool select);
    void SelectAll();

    /// Replaces the selection. What would make the text longer than `maxLength` is dropped.
    void Insert(std::u32string_view text, std::size_t maxLength);
    /// Removes the selection, or else the character beside the caret.
    void Erase(bool forward);

private:
    std::u32string text_;
    std::size_t caret_ = 0;
    std::size_t anchor_ = 0; ///< The other end of the selection.
};

} // namespace Valdrenne::Engine
