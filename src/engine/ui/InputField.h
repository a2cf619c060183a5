#pragma once

#include "engine/input/InputEvent.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Widget.h"
#include "engine/ui/WidgetEvent.h"
#include "engine/ui/paint/TextPainting.h"
#include "engine/ui/text/TextEditor.h"

namespace Valdrenne::Engine {

/// A text that the player edits, with selection, the clipboard and the system's input method. It takes the keyboard
/// when pressed, and gives it back on Escape or a press elsewhere. Tags mean nothing in it.
class InputField final : public Widget, public PressHandler, public DragHandler {
public:
    static void Describe(TypeBuilder<InputField>& type);

    /// UTF-8. It includes what an input method is still composing, as the player sees it.
    std::string Text() const;
    void SetText(std::string_view text);

    void PaintInFront(Painter& painter, const Rect& rect) override;
    void Validate(std::vector<std::string>& faults) const override { OnChanged.Validate(faults); }

    float Size = 22;
    Valdrenne::Color Color = Valdrenne::Color::FromBytes(0xE8, 0xDC, 0xC0);
    Insets Padding{12, 8, 12, 8};
    bool Multiline = false;
    int MaxLength = 1000;         ///< In characters.
    Ref<SceneObject> Placeholder; ///< Active while the text is empty.
    WidgetEvent<std::string> OnChanged;

private:
    void OnCreate() override { Changed(); }
    void OnDisable() override;
    void OnPointerDown(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;

    void SetFocused(bool focused);
    void OnInput(const InputEvent& event);
    void OnKey(const KeyEvent& key);
    void OnShortcut(char32_t symbol);
    void Enter(std::string_view text);
    void MoveCaretTo(Vector2 localPoint, bool select);
    void Changed();

    /// With the composition at the caret.
    std::u32string Shown() const;
    /// Laid out in `rect`, and scrolled so that the caret is in view.
    PlacedText Placed(const Rect& rect);
    Rect CaretIn(const PlacedText& text) const { return text.CaretAt(editor_.Caret() + composition_.size()); }

    TextEditor editor_;
    std::u32string composition_;
    ShapedText shaped_;
    TextLayout layout_;
    Vector2 scroll_;
    float lastEditTime_ = 0;
    bool isFocused_ = false;
};

} // namespace Valdrenne::Engine
