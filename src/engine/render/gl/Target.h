#pragma once

#include "engine/render/Bitmap.h"
#include "engine/render/gl/Picture.h"

namespace Valdrenne::Engine::Gl {

/// Something to draw into.
class Target {
public:
    enum class Kind {
        Window,
        Scene, ///< Colour and depth.
        Depth,
        Shadow,
    };

    /// A target of no size, to be replaced before use.
    Target() = default;
    /// Any but the window starts out cleared.
    Target(PixelSize size, Kind kind);

    PixelSize Size() const { return size_; }
    const Picture& ColorPicture() const { return color_; }
    const Picture& DepthPicture() const { return depth_; }

    /// Sends the draws that follow here, sparing `border` pixels at each edge.
    void Bind(int border = 0) const;

    // Each of these leaves the target bound.
    void Clear(Color color) const;
    void ClearDepth() const;
    void CopyDepthTo(const Target& other) const;
    Bitmap Read() const;

private:
    PixelSize size_;
    Picture color_;
    Picture depth_;
    Object framebuffer_;
};

} // namespace Valdrenne::Engine::Gl
