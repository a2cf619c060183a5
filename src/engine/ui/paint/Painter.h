#pragma once

#include "base/math/Color.h"
#include "engine/render/Overlay.h"
#include "engine/ui/paint/Affine.h"
#include "engine/ui/paint/GlyphAtlas.h"

#include <span>
#include <vector>

namespace Valdrenne::Engine {

struct PaintVertex {
    Vector2 Position;
    Vector2 UV;
    Color Tint;
};

/// Gathers one frame of the interface as convex polygons and hands it over in few batches. Clipping is done on the
/// polygons, so a mask costs no draw call and no pixel is drawn only to be thrown away.
class Painter {
public:
    /// Forgets the last frame.
    void Begin(Vector2 screenSize);
    void Submit(Overlay& overlay);

    Affine ToPixels;       ///< From the space of the shapes given to the window.
    float Opacity = 1;     ///< Multiplies every alpha.
    float CanvasScale = 1; ///< Pixels to the canvas unit: the density at which glyphs are drawn.
    GlyphAtlas Atlas;

    /// Starts a figure. Figures that do not overlap may be drawn out of order to share a batch.
    void BeginFigure(const Texture* texture, const Material* material = nullptr);
    void AddPolygon(std::span<const PaintVertex> corners);
    void AddQuad(const Rect& rect, const Rect& uv, Color tint);

    /// Moves the edges to whole pixels, which keeps thin lines crisp. A turned rectangle is left as it is.
    Rect Snap(const Rect& rect) const;
    /// The length of one pixel in the space of the shapes.
    float PixelLength() const { return 1 / std::max(ToPixels.X.Length(), Math::MinLength); }
    /// False when nothing inside `rect` could show.
    bool IsVisible(const Rect& rect) const { return ToPixels.BoundsOf(rect).Overlaps(visible_); }

    /// Narrows what is drawn, for as long as it exists.
    class Clip {
    public:
        explicit Clip(Painter& painter)
            : painter_(painter), edgeCount_(painter.edges_.size()), visible_(painter.visible_) {}
        ~Clip();
        Clip(const Clip&) = delete;
        Clip& operator=(const Clip&) = delete;

        /// Keeps what is to the left of the line through the two points.
        void KeepLeftOf(Vector2 from, Vector2 to);
        void KeepInside(const Rect& rect);

    private:
        Painter& painter_;
        std::size_t edgeCount_;
        Rect visible_;
    };

private:
    /// Keeps the pixels for which `Dot(Normal, pixel) >= Offset`.
    struct Edge {
        Vector2 Normal;
        float Offset = 0;
    };

    struct Figure {
        Overlay::Batch Range;
        Vector2 Min = Vector2::One * Math::Infinity;
        Vector2 Max = Vector2::One * -Math::Infinity;
    };

    void ClipPolygon(const Edge& edge);
    std::vector<std::vector<const Figure*>> GroupFigures() const;

    std::vector<Edge> edges_;
    Rect visible_;
    std::vector<Figure> figures_;
    std::vector<Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
    std::vector<std::uint32_t> batchedIndices_;
    std::vector<PaintVertex> polygon_;
    std::vector<PaintVertex> clipped_;
};

} // namespace Valdrenne::Engine
