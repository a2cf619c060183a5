/*
 * Paints sprites, plain boxes and supplied textures into the rectangle that a widget is given.
 * `Image::Paint` settles the area and the texture, then a partial fill sets a clip and still
 * paints the whole picture through it, so that gradients, corners and borders stay where they are
 * as the amount changes. `RawImage` has no fill and instead adapts either the area or the part of
 * the texture shown.
 */
#include "engine/ui/Image.h"

#include "engine/render/Texture.h"
#include "engine/ui/paint/Painter.h"
#include "engine/ui/paint/Shapes.h"

namespace Valdrenne::Engine {
namespace {

constexpr Rect WholePicture{0, 0, 1, 1};

Vector2 SizeOf(const Texture& texture) {
    // At least 1 on each axis, since the size is used as a divisor.
    return Max({static_cast<float>(texture.Width()), static_cast<float>(texture.Height())}, Vector2::One);
}

/// The largest rectangle of that shape in the middle of `rect`.
Rect FitInside(const Rect& rect, Vector2 shape) {
    // A 50 x 50 shape in a 200 x 100 rectangle is scaled by 2, the smaller ratio, and so covers
    // 100 x 100.
    const Vector2 half = shape * (std::min(rect.width / shape.x, rect.height / shape.y) / 2);
    return Rect::FromMinMax(rect.Center() - half, rect.Center() + half);
}

} // namespace

void Image::Describe(TypeBuilder<Image>& type) {
    type.Inherits<Graphic>();
    type.Field("Sprite", &Image::Sprite);
    type.Field("Density", &Image::Density);
    type.Field("Slice", &Image::Slice);
    type.Field("Hollow", &Image::Hollow);
    type.Field("KeepAspect", &Image::KeepAspect);
    type.Field("Gradient", &Image::Gradient);
    type.Field("Horizontal", &Image::Horizontal);
    type.Field("Radius", &Image::Radius);
    type.Field("Outline", &Image::Outline);
    type.Field("OutlineColor", &Image::OutlineColor);
    type.Field("Softness", &Image::Softness);
    type.Field("Fill", &Image::Fill);
    type.Field("FillAmount", &Image::FillAmount);
}

Vector2 Image::SpriteSize() const {
    // Zero stands for no usable size, which also keeps `PaintWhole` from slicing.
    return Sprite && Density > 0 ? SizeOf(*Sprite) / Density : Vector2::Zero;
}

void Image::Paint(Painter& painter, const Rect& rect) {
    const float amount = Fill == FillMode::None ? 1 : Math::Clamp01(FillAmount);
    if (rect.IsEmpty() || amount <= 0) {
        return;
    }
    const Rect area = painter.Snap(Sprite && KeepAspect ? FitInside(rect, SizeOf(*Sprite)) : rect);
    // A plain box uses the atlas's white spot. `PaintWhole` picks its texture coordinates by the
    // same condition, so the two must change together.
    painter.BeginFigure(Sprite || Material ? Sprite.get() : &painter.Atlas.GetTexture(), Material.get());
    if (amount >= 1) {
        PaintWhole(painter, area);
    } else if (Fill == FillMode::Clockwise || Fill == FillMode::CounterClockwise) {
        PaintSector(painter, area, amount);
    } else {
        // With `Left`, an amount of 0.25 and a width of 200, 150 units are cut from the right and
        // the left 50 show.
        const Vector2 hidden = area.Size() * (1 - amount);
        const Insets cut{.Left = Fill == FillMode::Right ? hidden.x : 0,
                         .Top = Fill == FillMode::Bottom ? hidden.y : 0,
                         .Right = Fill == FillMode::Left ? hidden.x : 0,
                         .Bottom = Fill == FillMode::Top ? hidden.y : 0};
        Painter::Clip clip(painter);
        clip.KeepInside(cut.Shrink(area));
        PaintWhole(painter, area);
    }
}

void Image::PaintWhole(Painter& painter, const Rect& rect) const {
    const Shading shading{Color, Gradient.value_or(Color), Horizontal};
    if (Slice != Insets{} && SpriteSize() != Vector2::Zero) {
        PaintSliced(painter, rect, SpriteSize(), Slice, shading, Hollow);
    } else {
        PaintBox(painter, rect, Sprite || Material ? WholePicture : painter.Atlas.WhiteUV(),
                 {shading, Radius, Outline, OutlineColor, Softness});
    }
}

/// A clip is convex, so more than half a turn is drawn in two pieces.
void Image::PaintSector(Painter& painter, const Rect& rect, float amount) const {
    // Zero turns points up and a quarter turn points right. Only the direction counts for the
    // cuts.
    const auto rim = [&rect](float turns) {
        return rect.Center() + Vector2{std::sin(turns * 2 * Math::Pi), std::cos(turns * 2 * Math::Pi)} * rect.width;
    };
    // The counterclockwise sector is drawn clockwise too, but begins early enough to end at the
    // top.
    const float start = Fill == FillMode::Clockwise ? 0 : -amount;
    // An amount of 0.75 clockwise gives the pieces 0 to 0.5 and 0.5 to 0.75.
    for (const float from : {0.0f, 0.5f}) {
        if (amount > from) {
            Painter::Clip clip(painter);
            clip.KeepLeftOf(rim(start + from), rect.Center());
            clip.KeepLeftOf(rect.Center(), rim(start + std::min(amount, from + 0.5f)));
            PaintWhole(painter, rect);
        }
    }
}

void RawImage::Describe(TypeBuilder<RawImage>& type) {
    type.Inherits<Graphic>();
    type.Field("Texture", &RawImage::Texture);
    type.Field("Scale", &RawImage::Scale);
    type.Field("Radius", &RawImage::Radius);
}

void RawImage::Paint(Painter& painter, const Rect& rect) {
    if (rect.IsEmpty() || (!Texture && !Material)) {
        return;
    }
    const Vector2 shape = Texture ? SizeOf(*Texture) : rect.Size();
    const Rect area = Scale == Scaling::Fit ? FitInside(rect, shape) : rect;
    // To crop, a 100 x 100 texture in a 200 x 100 rectangle keeps its full width and the middle
    // half of its height, v from 0.25 to 0.75.
    const Rect uv =
        Scale == Scaling::Crop ? FitInside(WholePicture, {rect.width / shape.x, rect.height / shape.y}) : WholePicture;
    painter.BeginFigure(Texture.get(), Material.get());
    PaintBox(painter, painter.Snap(area), uv, {.Fill{Color}, .Radius = Radius});
}

} // namespace Valdrenne::Engine
