#pragma once

#include "engine/assets/Asset.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Revision.h"

namespace Valdrenne::Engine {

/// A picture to draw with. (0, 0) is its lower left corner; beyond its edges it repeats their pixels.
class Texture : public Asset {
public:
    /// `mipmapped` suits pictures that are shown much smaller than they are, and seldom changed.
    explicit Texture(Bitmap pixels, bool mipmapped = false);

    int Width() const { return pixels_.Width; }
    int Height() const { return pixels_.Height; }
    bool IsMipmapped() const { return mipmapped_; }
    /// A render texture holds none in memory.
    const Bitmap& Pixels() const { return pixels_; }

    void SetPixels(Bitmap pixels);
    /// Copies `patch` to where its lower left corner lies at (x, y). Only the rows it touches are uploaded again.
    /// A patch that does not fit is ignored.
    void SetRegion(int x, int y, const Bitmap& patch);

    const Revision& GetRevision() const { return revision_; }
    /// The revision at which a row was last written.
    std::uint64_t RowRevision(int y) const { return rowRevisions_[y]; }

private:
    Bitmap pixels_;
    bool mipmapped_;
    Revision revision_;
    std::vector<std::uint64_t> rowRevisions_;
};

/// A texture that cameras and `Renderer::DrawQuad` draw into. It starts out transparent.
class RenderTexture final : public Texture {
public:
    /// Sides are limited to 1..`Bitmap::MaxSide`.
    RenderTexture(int width, int height);
};

} // namespace Valdrenne::Engine
