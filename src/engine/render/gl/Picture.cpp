/*
 * Allocates a 2D texture of fixed size and format, sets its sampling once, and refills it from a
 * CPU-side Texture. The constructor settles the level count, so Upload only replaces texels and
 * never reallocates. Both work through Bind on the scratch unit and leave that unit active.
 */
#include "engine/render/gl/Picture.h"

#include "engine/render/Texture.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <bit>

namespace Valdrenne::Engine::Gl {
namespace {

/// No shader reads this unit, so preparing a picture never disturbs what is bound for drawing.
constexpr int ScratchUnit = 15;

// Adding 127 before the division rounds to the nearest value: 200 at alpha 128 gives (25600 + 127)
// / 255 = 100.
Color32 Premultiplied(Color32 color) {
    const auto scale = [&](int channel) { return static_cast<std::uint8_t>((channel * color.a + 127) / 255); };
    return {scale(color.r), scale(color.g), scale(color.b), color.a};
}

GLenum StorageOf(Picture::Format format) {
    switch (format) {
    case Picture::Format::Depth: return GL_DEPTH_COMPONENT24;
    case Picture::Format::Shadow: return GL_DEPTH_COMPONENT16;
    default: return GL_RGBA8;
    }
}

} // namespace

Picture::Picture(PixelSize size, Format format) : size_(size), object_(Object::Kind::Texture) {
    const bool mipmapped = format == Format::MipmappedColor;
    // Counts the levels down to 1x1 from the longer side: 256 and 300 both have a bit width of 9,
    // hence 9 levels.
    const int levels = mipmapped ? std::bit_width(static_cast<unsigned>(std::max(size.Width, size.Height))) : 1;
    // OpenGL ES 3.0 does not filter depth textures that are read without comparison, so plain
    // depth has to use nearest.
    const GLint filter = format == Format::Depth ? GL_NEAREST : GL_LINEAR;

    Bind(ScratchUnit);
    glTexStorage2D(GL_TEXTURE_2D, levels, StorageOf(format), size.Width, size.Height);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmapped ? GL_LINEAR_MIPMAP_NEAREST : filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    if (format == Format::Shadow) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    }
}

void Picture::Upload(const Texture& texture, std::uint64_t sinceRevision) {
    // Trims unchanged rows from both ends only. If just rows 3 and 6 are new, rows 3 to 6 all go
    // up; if none is, the range is empty.
    int first = 0;
    int end = texture.Height();
    while (first < end && texture.RowRevision(first) <= sinceRevision) {
        ++first;
    }
    while (end > first && texture.RowRevision(end - 1) <= sinceRevision) {
        --end;
    }

    const auto pixels = texture.Pixels().Pixels.begin();
    // Works on a copy, so the source texture keeps its straight alpha.
    std::vector<Color32> rows(pixels + first * size_.Width, pixels + end * size_.Width);
    std::ranges::transform(rows, rows.begin(), Premultiplied);
    Bind(ScratchUnit);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, size_.Width, end - first, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    if (texture.IsMipmapped()) {
        glGenerateMipmap(GL_TEXTURE_2D);
    }
}

void Picture::Bind(int unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, object_.Id());
}

} // namespace Valdrenne::Engine::Gl
