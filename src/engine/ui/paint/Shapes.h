#pragma once

#include "base/math/Color.h"
#include "base/math/Rect.h"
#include "engine/ui/Insets.h"

#include <vector>

namespace Valdrenne::Engine {

class Painter;

/// A colour that changes evenly from the top of an area to its bottom, or from its left to its right.
struct Shading {
    Color From;
    Color To = From;
    bool Horizontal = false;

    Color At(const Rect& area, Vector2 point) const;
};

/// A rectangle drawn without a picture, and so sharp at any size. Lengths are in canvas units.
struct BoxStyle {
    Shading Fill;
    float Radius = 0;  ///< Of the corners; limited to half the shorter side.
    float Outline = 0; ///< The width of a line just inside the edge.
    Color OutlineColor;
    float Softness = 0; ///< The width over which the edge fades out.
};

/// The outline of a rounded rectangle, counter-clockwise, with `steps` straight pieces to each corner.
std::vector<Vector2> RoundedOutline(const Rect& rect, float radius, int steps);

/// How many pieces make a corner of this radius in pixels look round.
int CornerSteps(float pixelRadius);

// These add to the painter's current figure.

/// The figure's texture is sampled over `uv`.
void PaintBox(Painter& painter, const Rect& rect, const Rect& uv, const BoxStyle& style);

/// Stretches the middle of a picture while its borders keep their size. `pictureSize` is in canvas units.
void PaintSliced(Painter& painter, const Rect& rect, Vector2 pictureSize, const Insets& borders, const Shading& shading,
                 bool hollow);

} // namespace Valdrenne::Engine
