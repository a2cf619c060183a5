/*
 * Edits a line or block of text from keys, typed text, an input method and the pointer, and draws
 * it with caret and selection. `OnInput` is subscribed only while the field is focused; it changes
 * `editor_`, mostly through `Enter`, and then `Changed` reshapes the text and tells listeners.
 * Text still being composed stays apart in `composition_` and is shown at the caret until it is
 * entered or replaced. `Placed` lays out and scrolls the text afresh, for painting and for finding
 * characters alike, so both agree on where things are.
 */
#include "engine/ui/InputField.h"

#include "engine/input/Input.h"
#include "engine/platform/TextInput.h"
#include "engine/scene/GameTime.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/paint/Painter.h"
#include "engine/ui/text/Unicode.h"

namespace Valdrenne::Engine {
namespace {

constexpr float CaretWidth = 2;
constexpr float BlinkSeconds = 0.5f;
constexpr float SelectionAlpha = 0.3f;

/// Calls `visit` with the part of each line that the characters from `first` to `end` cover.
template <class Visit>
void ForEachSpan(const PlacedText& text, std::size_t first, std::size_t end, Visit visit) {
    // From the middle of the first line to the middle of the third, the spans are the rest of the
    // first, all of the second and the start of the third. Lines are told apart by exact
    // comparison of y, so `CaretAt` has to arrive at the same value as the loop.
    const Rect from = text.CaretAt(first);
    const Rect to = text.CaretAt(end);
    for (const TextLayout::Line& line : text.Layout.Lines) {
        const Vector2 origin = text.OriginOf(line);
        const float y = origin.y - line.Bottom;
        if (first < end && y <= from.y && y >= to.y) {
            const float left = y == from.y ? from.x : origin.x;
            visit(Rect{left, y, (y == to.y ? to.x : origin.x + line.Width) - left, line.Bottom - line.Top});
        }
    }
}

} // namespace

void InputField::Describe(TypeBuilder<InputField>& type) {
    type.Field("Size", &InputField::Size);
    type.Field("Color", &InputField::Color);
    type.Field("Padding", &InputField::Padding);
    type.Field("Multiline", &InputField::Multiline);
    type.Field("MaxLength", &InputField::MaxLength);
    type.Field("Placeholder", &InputField::Placeholder);
    type.Field("OnChanged", &InputField::OnChanged);
}

std::u32string InputField::Shown() const {
    return std::u32string(editor_.Text()).insert(editor_.Caret(), composition_);
}

std::string InputField::Text() const {
    // Includes the composition, so listeners see what is on the screen.
    return Unicode::Encode(Shown());
}

void InputField::SetText(std::string_view text) {
    // With everything selected, `Enter` replaces the whole text, under the same filter and length
    // limit as typing.
    editor_.SelectAll();
    Enter(text);
    Changed();
}

void InputField::SetFocused(bool focused) {
    focused &= IsActiveAndEnabled();
    // A repeated call ends here, which keeps subscribing and unsubscribing in pairs.
    if (std::exchange(isFocused_, focused) == focused) {
        return;
    }
    if (focused) {
        GetService<Input>().OnEvent.Subscribe(this, &InputField::OnInput);
        TextInput::Begin(GetRect().ScreenRect());
    } else {
        GetService<Input>().OnEvent.Unsubscribe(this, &InputField::OnInput);
        TextInput::End();
        // Unfinished composition is kept as ordinary text when the focus goes.
        if (!composition_.empty()) {
            Enter(Unicode::Encode(composition_));
        }
    }
}

void InputField::OnDisable() {
    Widget::OnDisable();
    SetFocused(false);
}

void InputField::OnPointerDown(const Pointer& pointer) {
    SetFocused(true);
    MoveCaretTo(GetRect().ScreenToLocal(pointer.Position), GetService<Input>().IsShiftDown());
}

void InputField::OnDrag(const Pointer& pointer) {
    MoveCaretTo(GetRect().ScreenToLocal(pointer.Position), true);
}

void InputField::MoveCaretTo(Vector2 localPoint, bool select) {
    // `CharacterAt` counts in the shown text, which matches the editor's own only while nothing is
    // being composed.
    if (composition_.empty()) {
        editor_.MoveTo(Placed(GetRect().LocalRect()).CharacterAt(localPoint), select);
        lastEditTime_ = GameTime::RealNow();
    }
}

void InputField::OnInput(const InputEvent& event) {
    if (!isFocused_) {
        return; // An earlier handler of this event took the focus.
    }
    if (const auto* pointer = std::get_if<PointerEvent>(&event)) {
        if (pointer->Phase == PointerPhase::Down) {
            // A press on this object or anything below it keeps the focus; one elsewhere, or on
            // nothing, gives it up.
            const SceneObject* hit = GetService<UiSystem>().HitTest(pointer->Position);
            SetFocused(hit && hit->IsInside(Object()));
        }
        return;
    }
    if (const auto* typed = std::get_if<TextEvent>(&event)) {
        Enter(typed->Text);
    } else if (const auto* composing = std::get_if<CompositionEvent>(&event)) {
        // The first composed text takes the place of the selection. Each event carries the whole
        // composition, so the old one is overwritten, and an empty event just clears it.
        if (!composing->Text.empty()) {
            Enter({});
        }
        composition_ = Unicode::Decode(composing->Text);
    } else if (const auto* key = std::get_if<KeyEvent>(&event); key && key->Down && composition_.empty()) {
        OnKey(*key);
    } else {
        return;
    }
    Changed();
}

void InputField::OnKey(const KeyEvent& key) {
    const Input& input = GetService<Input>();
    const bool select = input.IsShiftDown();
    const Rect caret = CaretIn(Placed(GetRect().LocalRect()));
    switch (key.Key) {
    case Key::Backspace:
    case Key::Delete: editor_.Erase(key.Key == Key::Delete); break;
    case Key::Left:
    case Key::Right: editor_.Step(key.Key == Key::Right, select); break;
    // Aims one caret height above the caret's middle: for a caret 20 high centred at y 100, at y
    // 120.
    case Key::Up: MoveCaretTo(caret.Center() + Vector2::Up * caret.height, select); break;
    case Key::Down: MoveCaretTo(caret.Center() + Vector2::Down * caret.height, select); break;
    // An infinite x at the caret's height lies beyond either end of its line.
    case Key::Home: MoveCaretTo({-Math::Infinity, caret.Center().y}, select); break;
    case Key::End: MoveCaretTo({Math::Infinity, caret.Center().y}, select); break;
    case Key::Return:
    case Key::KeypadEnter: Multiline ? Enter("\n") : SetFocused(false); break;
    case Key::Escape: SetFocused(false); break;
    // Without Ctrl the symbol becomes 0, which matches no shortcut; the character itself arrives
    // as a `TextEvent`.
    default: OnShortcut(input.IsCtrlDown() ? key.Symbol : 0); break;
    }
}

void InputField::OnShortcut(char32_t symbol) {
    if (symbol == U'a') {
        editor_.SelectAll();
    } else if (symbol == U'v') {
        // Pasted text passes through the same filter as typed text.
        Enter(Clipboard::Text());
    } else if ((symbol == U'c' || symbol == U'x') && !editor_.Selection().empty()) {
        Clipboard::SetText(Unicode::Encode(editor_.Selection()));
        if (symbol == U'x') {
            Enter({});
        }
    }
}

/// Replaces the selection and the composition.
void InputField::Enter(std::string_view text) {
    std::u32string characters = Unicode::Decode(text);
    // This must come before the control characters are erased: in a single line, "a\r\nb" becomes
    // "a b", as the line feed turns into a space and the carriage return is dropped.
    std::ranges::replace_if(characters, [this](char32_t c) { return c == U'\t' || (c == U'\n' && !Multiline); }, U' ');
    std::erase_if(characters, [](char32_t c) { return c < U' ' && c != U'\n'; });
    // A negative limit is raised to 0 first, as the cast would turn it into a huge one.
    editor_.Insert(characters, static_cast<std::size_t>(std::max(MaxLength, 0)));
    composition_.clear();
}

void InputField::Changed() {
    lastEditTime_ = GameTime::RealNow();
    const std::string text = Text();
    if (Placeholder) {
        Placeholder->SetActive(text.empty());
    }
    // Keys that only move the caret also get here, and must not raise `OnChanged`. `shaped_` is
    // updated before the event, so a handler that sets the same text again does not set off
    // another round.
    if (Shown() != shaped_.Source.Characters) {
        shaped_ = ShapedText(RichText::Plain(text), Typeface::Body);
        OnChanged.Raise(text);
    }
}

PlacedText InputField::Placed(const Rect& rect) {
    const Rect view = Padding.Shrink(rect);
    // The smallest font size equals the normal one, so long text scrolls instead of shrinking.
    layout_ = TextLayout(shaped_, {.Width = view.width, .FontSize = Size, .MinFontSize = Size, .Wrap = Multiline});
    PlacedText text{shaped_, layout_, view, Multiline ? Alignment::TopLeft : Alignment::Left};

    const int axis = Multiline ? 1 : 0;
    const Rect caret = CaretIn(text);
    const float excess = std::max((Vector2{layout_.Width, layout_.Height} - view.Size())[axis], 0.0f);
    float& shift = scroll_[axis];
    // Text 260 wide in a view 200 wide may shift from -60 to 0. A block scrolls upwards instead,
    // so its range is positive.
    shift = Multiline ? std::clamp(shift, 0.0f, excess) : std::clamp(shift, -excess, 0.0f);
    // Applied last, so that the caret wins over the range above. `caret` is measured without
    // scrolling: one whose right edge is at 242 in a view from 0 to 200 needs a shift of -42 or
    // less.
    shift = std::min(std::max(shift, (view.Min() - caret.Min())[axis]), (view.Max() - caret.Max())[axis]);
    text.Area.x += scroll_.x;
    text.Area.y += scroll_.y;
    return text;
}

void InputField::PaintInFront(Painter& painter, const Rect& rect) {
    const PlacedText text = Placed(rect);
    Painter::Clip clip(painter);
    // Half the padding stays open, which leaves room for a caret at the very edge of the text.
    clip.KeepInside(Insets{Padding.Left / 2, Padding.Top / 2, Padding.Right / 2, Padding.Bottom / 2}.Shrink(rect));
    PaintText(painter, text, {.Tint = Color});
    if (!isFocused_) {
        return;
    }

    const auto mark = [&](const Rect& area, float alpha) {
        painter.AddQuad(painter.Snap(area), painter.Atlas.WhiteUV(), Color.WithAlpha(alpha));
    };
    // These offsets are the editor's, and they fit the shown text because composing starts by
    // removing the selection.
    ForEachSpan(text, editor_.SelectionStart(), editor_.SelectionEnd(),
                [&](const Rect& span) { mark(span, SelectionAlpha); });
    // The composition starts at the caret, as in `Shown`, and gets a thin line along the bottom of
    // each span.
    ForEachSpan(text, editor_.Caret(), editor_.Caret() + composition_.size(),
                [&](const Rect& span) { mark({span.x, span.y, span.width, CaretWidth}, 1); });
    // Each edit or caret move restarts the cycle, so the caret is visible for the first half
    // second: 1.3 seconds later it is 0.3 into its second cycle and shows.
    if (Math::Repeat(GameTime::RealNow() - lastEditTime_, 2 * BlinkSeconds) < BlinkSeconds) {
        const Rect caret = CaretIn(text);
        mark({caret.x, caret.y, CaretWidth, caret.height}, 1);
    }
}

} // namespace Valdrenne::Engine
