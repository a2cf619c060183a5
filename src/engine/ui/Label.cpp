/*
 * Turns a string into shaped text, lays that out for a given room and paints it, keeping the
 * latest result of both steps. Measuring and painting go through LaidOut, which first calls
 * Shaped, so a step runs again only when its own inputs have changed. There is one layout slot:
 * asking for a different room replaces the layout but keeps the shaped text.
 */
#include "engine/ui/Label.h"

#include "engine/render/Texture.h"
#include "engine/ui/paint/TextPainting.h"
#include "engine/ui/text/Unicode.h"

#include <tuple>

namespace Valdrenne::Engine {
namespace {

constexpr float DefaultMinShare = 0.6f;

} // namespace

struct Label::Cache {
    std::tuple<std::string, Typeface, float, bool, HanForms> Settings;
    ShapedText Text;
    std::optional<TextBox> Box; ///< That of `Layout`.
    TextLayout Layout;
};

void Label::Describe(TypeBuilder<Label>& type) {
    type.Inherits<Graphic>();
    type.Field("Text", &Label::text_);
    type.Field("Font", &Label::Font);
    type.Field("Size", &Label::Size);
    type.Field("MinSize", &Label::MinSize);
    type.Field("Align", &Label::Align);
    type.Field("Wrap", &Label::Wrap);
    type.Field("LineSpacing", &Label::LineSpacing);
    type.Field("Tags", &Label::Tags);
    type.Field("Sprites", &Label::Sprites);
    type.Field("Outline", &Label::Outline);
    type.Field("OutlineColor", &Label::OutlineColor);
    type.Field("Shadow", &Label::Shadow);
    type.Field("ShadowColor", &Label::ShadowColor);
}

Label::Label() {
    Color = Valdrenne::Color::FromBytes(0xE8, 0xDC, 0xC0);
    TakesHits = false;
}

Label::~Label() = default;

void Label::SetText(std::string_view text) {
    if (text != text_) {
        text_ = text;
        GetRect().Invalidate();
    }
}

Label::Cache& Label::Shaped() {
    const HanForms forms = Fonts::GetHanForms();
    const auto settings = std::tie(text_, Font, Size, Tags, forms);
    if (!cache_ || cache_->Settings != settings) {
        // A new cache starts with an empty Box, so a layout of the old text cannot outlive it.
        cache_ = std::make_unique<Cache>(
            Cache{settings, ShapedText(Tags ? RichText::Parse(text_, Size) : RichText::Plain(text_), Font), {}, {}});
    }
    return *cache_;
}

const TextLayout& Label::LaidOut(Vector2 room) {
    Cache& cache = Shaped();
    // Without a MinSize, a Size of 22 gives 13.2, rounded to 13.
    const TextBox box{room.x, room.y, Size, MinSize.value_or(std::round(Size * DefaultMinShare)), LineSpacing, Wrap};
    // Stores the new box and compares the old one; an empty Box differs from any box, which forces
    // the first layout.
    if (std::exchange(cache.Box, box) != box) {
        cache.Layout = TextLayout(cache.Text, box);
    }
    return cache.Layout;
}

std::string Label::ShownText() {
    return Unicode::Encode(Shaped().Text.Source.Characters);
}

float Label::ShownSize() {
    return LaidOut(GetRect().LocalRect().Size()).FontSize;
}

bool Label::Overflows() {
    return !text_.empty() && !LaidOut(GetRect().LocalRect().Size()).Fits;
}

float Label::ContentWidth() {
    // Rounded up, so that a rectangle of this width is not a fraction too narrow for the text.
    return std::ceil(LaidOut({TextBox::Unbounded, TextBox::Unbounded}).Width);
}

float Label::ContentHeight(float width) {
    return text_.empty() ? 0 : std::ceil(LaidOut({width, TextBox::Unbounded}).Height);
}

void Label::Paint(Painter& painter, const Rect& rect) {
    if (!text_.empty() && Color.a > 0) {
        // This must come before cache_ is used below, since cache_ is null until the text is first
        // shaped.
        const TextLayout& layout = LaidOut(rect.Size());
        PaintText(painter, {cache_->Text, layout, rect, Align},
                  {Color, Outline, OutlineColor, Shadow, ShadowColor, Sprites});
    }
}

} // namespace Valdrenne::Engine
