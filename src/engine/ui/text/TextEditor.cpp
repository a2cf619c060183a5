/*
 * Edits a text through a caret and an anchor, with the selection between them. Insert makes every
 * change to the text, and erasing is an insertion of nothing over a selection.
 */
#include "engine/ui/text/TextEditor.h"

#include "engine/ui/text/Unicode.h"

namespace Valdrenne::Engine {

void TextEditor::MoveTo(std::size_t position, bool select) {
    caret_ = std::min(position, text_.size());
    anchor_ = select ? anchor_ : caret_;
}

void TextEditor::Step(bool forward, bool select) {
    if (!select && caret_ != anchor_) {
        MoveTo(forward ? SelectionEnd() : SelectionStart(), false);
        return;
    }
    const std::vector<bool> stops = Unicode::FindCaretStops(text_);
    std::size_t position = caret_;
    // The first move is unconditional, and the rest go on to the next stop. From 0, a letter with
    // one combining mark leads straight to 2.
    while (position != (forward ? text_.size() : 0) && (position == caret_ || !stops[position])) {
        position = forward ? position + 1 : position - 1;
    }
    MoveTo(position, select);
}

void TextEditor::SelectAll() {
    anchor_ = 0;
    caret_ = text_.size();
}

void TextEditor::Insert(std::u32string_view text, std::size_t maxLength) {
    const std::size_t start = SelectionStart();
    text_.erase(start, SelectionEnd() - start);
    // The room is counted after the deletion: 8 characters left under a limit of 10 admit 2. The
    // inner minimum keeps the unsigned subtraction from wrapping when the text is already too
    // long.
    text = text.substr(0, maxLength - std::min(text_.size(), maxLength));
    text_.insert(start, text);
    MoveTo(start + text.size(), false);
}

void TextEditor::Erase(bool forward) {
    if (caret_ == anchor_) {
        // At the end of the text nothing gets selected, and the insertion below changes nothing.
        Step(forward, true);
    }
    Insert({}, 0);
}

} // namespace Valdrenne::Engine
