#pragma once

#include "engine/platform/Screen.h"
#include "engine/render/gl/Object.h"

#include <cstdint>

namespace Valdrenne::Engine {
class Texture;
}

namespace Valdrenne::Engine::Gl {

/// A texture on the GPU. Colours are premultiplied by alpha, so that filtering leaves no dark fringes.
class Picture {
public:
    enum class Format {
        Color,
        MipmappedColor,
        Depth,
        Shadow, ///< Depth that is sampled by comparison.
    };

    Picture() = default;
    /// With undefined contents.
    Picture(PixelSize size, Format format);

    PixelSize Size() const { return size_; }
    unsigned Id() const { return object_.Id(); }

    /// Uploads the rows written after a revision. The sizes must agree.
    void Upload(const Texture& texture, std::uint64_t sinceRevision);
    void Bind(int unit) const;

private:
    PixelSize size_;
    Object object_;
};

} // namespace Valdrenne::Engine::Gl
