#pragma once

#include "engine/ui/Alignment.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/text/Fonts.h"

#include <optional>
#include <string>

namespace Valdrenne::Engine {

class Texture;
struct TextLayout;

/// Shows a text in any language. It wraps and then shrinks until it fits its rectangle. Nothing is shaped before the
/// label is first measured or seen. Lengths are in canvas units.
class Label final : public Graphic {
public:
    static void Describe(TypeBuilder<Label>& type);

    Label();
    ~Label() override;

    /// UTF-8, tags included.
    const std::string& Text() const { return text_; }
    void SetText(std::string_view text);

    /// The text as the player reads it: without its tags.
    std::string ShownText();
    /// The font size after shrinking.
    float ShownSize();
    /// True when the text does not fit even at its smallest size.
    bool Overflows();

    float ContentWidth() override;
    float ContentHeight(float width) override;
    void Paint(Painter& painter, const Rect& rect) override;

    Typeface Font = Typeface::Body;
    float Size = 22;
    std::optional<float> MinSize; ///< 60% of `Size` when not set.
    Alignment Align = Alignment::Center;
    bool Wrap = true;
    float LineSpacing = 1;
    bool Tags = true;                              ///< False shows `<color>`, `<size>` and `<sprite>` as they stand.
    std::vector<std::shared_ptr<Texture>> Sprites; ///< The pictures of `<sprite=0>` and so on.

    float Outline = 0;
    Valdrenne::Color OutlineColor{0, 0, 0, 0.9f};
    Vector2 Shadow; ///< Its offset; zero for none.
    Valdrenne::Color ShadowColor{0, 0, 0, 0.7f};

private:
    struct Cache;

    void OnFieldChanged() override { GetRect().Invalidate(); }

    /// With the text shaped as the fields now ask.
    Cache& Shaped();
    const TextLayout& LaidOut(Vector2 room);

    std::string text_;
    std::unique_ptr<Cache> cache_;
};

} // namespace Valdrenne::Engine
