/*
 * Keeps a picture in memory together with the revision at which each row last changed, so that an
 * uploader can send only rows newer than its copy.
 */
#include "engine/render/Texture.h"

#include <algorithm>

namespace Valdrenne::Engine {

Texture::Texture(Bitmap pixels, bool mipmapped) : mipmapped_(mipmapped) {
    SetPixels(std::move(pixels));
}

void Texture::SetPixels(Bitmap pixels) {
    pixels_ = std::move(pixels);
    revision_.Advance();
    rowRevisions_.assign(pixels_.Height, revision_.Number());
}

void Texture::SetRegion(int x, int y, const Bitmap& patch) {
    // Subtracting from the side, instead of adding to x or y, cannot overflow for large
    // coordinates.
    if (x < 0 || y < 0 || patch.Width > Width() - x || patch.Height > Height() - y || pixels_.Pixels.empty() ||
        patch.Pixels.empty()) {
        return;
    }
    revision_.Advance();
    for (int row = 0; row < patch.Height; ++row) {
        std::copy_n(patch.Pixels.begin() + row * patch.Width, patch.Width, &pixels_.At(x, y + row));
        rowRevisions_[y + row] = revision_.Number();
    }
}

// The bitmap has sides but no pixels, so SetRegion ignores it.
RenderTexture::RenderTexture(int width, int height)
    : Texture(Bitmap{std::clamp(width, 1, Bitmap::MaxSide), std::clamp(height, 1, Bitmap::MaxSide), {}}) {}

} // namespace Valdrenne::Engine
