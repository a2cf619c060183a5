#pragma once

#include "engine/ui/Graphic.h"

#include <optional>

namespace Valdrenne::Engine {

class Texture;

/// Where the shown part of a filled image begins. The two turns start at the top.
enum class FillMode { None, Left, Right, Bottom, Top, Clockwise, CounterClockwise };

/// A tinted sprite, or without one a plain box. Lengths are in canvas units.
class Image final : public Graphic {
public:
    static void Describe(TypeBuilder<Image>& type);

    float ContentWidth() override { return SpriteSize().x; }
    float ContentHeight(float) override { return SpriteSize().y; }
    void Paint(Painter& painter, const Rect& rect) override;

    std::shared_ptr<Texture> Sprite;
    float Density = 2;       ///< Pixels of the sprite to the unit.
    Insets Slice;            ///< The sprite's borders, which are not stretched.
    bool Hollow = false;     ///< Leaves out the middle of a sliced sprite.
    bool KeepAspect = false; ///< Fits an unsliced sprite inside the rectangle.

    std::optional<Valdrenne::Color> Gradient; ///< The colour at the bottom; `Color` is then that at the top.
    bool Horizontal = false;                  ///< The gradient runs from left to right instead.

    // Not for sliced sprites.
    float Radius = 0;  ///< Of the corners. Half the side or more makes a disc.
    float Outline = 0; ///< The width of a line inside the edge.
    Valdrenne::Color OutlineColor = Valdrenne::Color::White;
    float Softness = 0; ///< The width over which the edge fades, for glows and shadows.

    FillMode Fill = FillMode::None;
    float FillAmount = 1; ///< The share that shows, from 0 to 1.

private:
    Vector2 SpriteSize() const;
    void PaintWhole(Painter& painter, const Rect& rect) const;
    void PaintSector(Painter& painter, const Rect& rect, float amount) const;
};

/// A texture that the game supplies: an icon, a picture, or what a camera sees. Shows nothing without one.
class RawImage final : public Graphic {
public:
    static void Describe(TypeBuilder<RawImage>& type);

    void Paint(Painter& painter, const Rect& rect) override;

    /// What happens when the texture and the rectangle differ in shape.
    enum class Scaling { Stretch, Fit, Crop };

    std::shared_ptr<Engine::Texture> Texture;
    Scaling Scale = Scaling::Stretch;
    float Radius = 0; ///< Of the corners.
};

} // namespace Valdrenne::Engine
