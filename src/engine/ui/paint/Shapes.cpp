/*
 * Boxes and stretched pictures are broken into convex polygons for the painter's current figure,
 * with colour and texture coordinates worked out at each corner. A box is built from the outside
 * in: the bands between contours at growing insets are filled first, then the middle. All contours
 * of one box use the same number of corner steps, so that their points pair up.
 */
#include "engine/ui/paint/Shapes.h"

#include "engine/ui/paint/Painter.h"

#include <algorithm>
#include <array>

namespace Valdrenne::Engine {
namespace {

using Contour = std::vector<PaintVertex>;

// Both contours need the same number of points. `previous` starts at the last one, so the first
// quad closes the ring.
void FillBetween(Painter& painter, const Contour& outer, const Contour& inner) {
    for (std::size_t i = 0, previous = outer.size() - 1; i < outer.size(); previous = i++) {
        painter.AddPolygon(std::array{outer[previous], inner[previous], inner[i], outer[i]});
    }
}

/// The four lines that cut a span into two borders and a middle. The borders give way when the span is too short.
std::array<float, 4> Cuts(float start, float length, float before, float after) {
    // Borders of 30 and 10 in a length of 20 are halved to 15 and 5, so the two middle cuts meet.
    const float squeeze = before + after > length ? length / (before + after) : 1;
    return {start, start + before * squeeze, start + length - after * squeeze, start + length};
}

} // namespace

Color Shading::At(const Rect& area, Vector2 point) const {
    return Lerp(From, To,
                Horizontal ? Math::InverseLerp(area.x, area.Max().x, point.x)
                           : Math::InverseLerp(area.Max().y, area.y, point.y));
}

int CornerSteps(float pixelRadius) {
    // The square root keeps the gap between the pieces and the true arc about even as corners
    // grow. Radius 16 gives 4 * 1.2 = 4.8, so 5 steps; beyond 400 the count stays put.
    return pixelRadius > 0 ? Math::CeilToInt(std::sqrt(std::min(pixelRadius, 400.0f)) * 1.2f) : 0;
}

std::vector<Vector2> RoundedOutline(const Rect& rect, float radius, int steps) {
    radius = std::max(std::min(radius, std::min(rect.width, rect.height) / 2), 0.0f);
    const Rect core = Insets{radius, radius, radius, radius}.Shrink(rect);
    const std::array<Vector2, 4> centers{core.Max(), {core.x, core.Max().y}, core.Min(), {core.Max().x, core.y}};

    const auto perCorner = static_cast<std::size_t>(steps) + 1;
    std::vector<Vector2> points(centers.size() * perCorner);
    for (std::size_t step = 0; step < perCorner; ++step) {
        // Without steps a corner has a single point, and the max avoids 0 / 0.
        const float angle = Math::Pi / 2 * static_cast<float>(step) / static_cast<float>(std::max(steps, 1));
        Vector2 spoke = Vector2{std::cos(angle), std::sin(angle)} * radius;
        for (std::size_t corner = 0; corner < centers.size(); ++corner) {
            points[corner * perCorner + step] = centers[corner] + spoke;
            // A quarter turn carries the spoke to the next corner, in the counter-clockwise order
            // of `centers`.
            spoke = {-spoke.y, spoke.x};
        }
    }
    return points;
}

void PaintBox(Painter& painter, const Rect& rect, const Rect& uv, const BoxStyle& style) {
    const float pixel = painter.PixelLength();
    const float halfSide = std::min(rect.width, rect.height) / 2;
    const float radius = std::min(std::max(style.Radius, style.Softness / 2), halfSide);
    const int steps = CornerSteps(radius / pixel);
    // Edges fade over one pixel, except where they already lie between two.
    const float blur = steps == 0 && painter.ToPixels.IsUpright() ? 0 : pixel / 2;
    const float fade = std::max(blur, style.Softness / 2);
    // Whole pixels, and at least one: 1.3 units at 0.5 to the pixel are 2.6 pixels, drawn as 3, or
    // 1.5 units.
    const float outline = style.Outline > 0 ? std::max(std::round(style.Outline / pixel), 1.0f) * pixel : 0;

    const auto contour = [&](float inset, const Shading& shading) {
        inset = std::min(inset, halfSide);
        Contour vertices;
        const Rect area = Insets{inset, inset, inset, inset}.Shrink(rect);
        // An inset past the radius makes it negative, and RoundedOutline raises it to 0. The
        // points of a corner then coincide, but their number holds.
        for (const Vector2 point : RoundedOutline(area, steps > 0 ? radius - inset : 0, steps)) {
            const Vector2 share{(point.x - rect.x) / rect.width, (point.y - rect.y) / rect.height};
            vertices.push_back({point, uv.Min() + Scale(share, uv.Size()), shading.At(rect, point)});
        }
        return vertices;
    };

    const Shading rim = outline > 0 ? Shading{style.OutlineColor} : style.Fill;
    Contour edge = contour(fade, rim);
    const auto extendTo = [&](float inset, const Shading& shading, bool hasWidth) {
        Contour next = contour(inset, shading);
        // Without width the contour is still replaced, which switches the colour at that place
        // with no blend.
        if (hasWidth) {
            FillBetween(painter, edge, next);
        }
        edge = std::move(next);
    };
    if (fade > 0) {
        FillBetween(painter, contour(-fade, {rim.From.WithAlpha(0), rim.To.WithAlpha(0), rim.Horizontal}), edge);
    }
    if (outline > 0) {
        const bool isHollow = style.Fill.From.a <= 0 && style.Fill.To.a <= 0;
        // With a pixel of 1, a fade of 0.5 and an outline of 3, the line is solid from 0.5 to 2.5
        // and blends into the fill until 3.5.
        extendTo(std::max(outline - fade, fade), rim, outline - 2 * fade > pixel / 2);
        // A hollow box blends to the line's own colour at alpha 0, so the fade does not take on
        // the fill's colour. AddPolygon then drops the clear middle.
        extendTo(std::max(outline, fade) + fade, isHollow ? Shading{rim.From.WithAlpha(0)} : style.Fill, fade > 0);
    }
    painter.AddPolygon(edge);
}

void PaintSliced(Painter& painter, const Rect& rect, Vector2 pictureSize, const Insets& borders, const Shading& shading,
                 bool hollow) {
    const auto x = Cuts(rect.x, rect.width, borders.Left, borders.Right);
    const auto y = Cuts(rect.y, rect.height, borders.Bottom, borders.Top);
    // The same cuts as shares of the picture: a border of 10 in a picture 40 wide cuts at 0.25.
    const auto u = Cuts(0, 1, borders.Left / pictureSize.x, borders.Right / pictureSize.x);
    const auto v = Cuts(0, 1, borders.Bottom / pictureSize.y, borders.Top / pictureSize.y);
    const auto corner = [&](std::size_t column, std::size_t row) {
        const Vector2 point{x[column], y[row]};
        return PaintVertex{point, {u[column], v[row]}, shading.At(rect, point)};
    };
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            // Patches without size are skipped, as with a border of 0 or a middle squeezed away.
            if (x[column] < x[column + 1] && y[row] < y[row + 1] && !(hollow && row == 1 && column == 1)) {
                painter.AddPolygon(std::array{corner(column, row), corner(column, row + 1), corner(column + 1, row + 1),
                                              corner(column + 1, row)});
            }
        }
    }
}

} // namespace Valdrenne::Engine
