/*
 * Wraps a framebuffer and the textures attached to it, and clears, copies and reads them. Colour
 * is held premultiplied, so Clear multiplies on the way in and Read divides on the way out. The
 * operations bind the framebuffer themselves, which changes the current GL binding and viewport.
 */
#include "engine/render/gl/Target.h"

#include <GLES3/gl3.h>

#include <algorithm>

namespace Valdrenne::Engine::Gl {
namespace {

Color32 Unpremultiplied(Color32 color) {
    // Alpha 0 would divide by zero, and 255 changes nothing. Below, the cap matters when a channel
    // exceeds its alpha: 200 at alpha 100 would give 510.
    if (color.a == 0 || color.a == 255) {
        return color;
    }
    const auto scale = [&](int channel) { return static_cast<std::uint8_t>(std::min(channel * 255 / color.a, 255)); };
    return {scale(color.r), scale(color.g), scale(color.b), color.a};
}

} // namespace

Target::Target(PixelSize size, Kind kind) : size_(size) {
    if (kind == Kind::Window) {
        // Keeps framebuffer id 0, which is GL's default framebuffer, and has no pictures of its
        // own.
        return;
    }
    framebuffer_ = Object(Object::Kind::Framebuffer);
    // Attachments go to the bound framebuffer, so this must precede them. Creating the pictures
    // changes only texture bindings.
    Bind();
    depth_ = Picture(size, kind == Kind::Shadow ? Picture::Format::Shadow : Picture::Format::Depth);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth_.Id(), 0);
    if (kind == Kind::Scene) {
        color_ = Picture(size, Picture::Format::Color);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_.Id(), 0);
        Clear(Color::Clear);
    }
    ClearDepth();
}

void Target::Bind(int border) const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.Id());
    glViewport(border, border, size_.Width - 2 * border, size_.Height - 2 * border);
}

void Target::Clear(Color color) const {
    Bind();
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

void Target::ClearDepth() const {
    Bind();
    // glClear obeys the depth mask, so a mask left off by an earlier draw would make the clear do
    // nothing.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
}

void Target::CopyDepthTo(const Target& other) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_.Id());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, other.framebuffer_.Id());
    glBlitFramebuffer(0, 0, size_.Width, size_.Height, 0, 0, other.size_.Width, other.size_.Height, GL_DEPTH_BUFFER_BIT,
                      GL_NEAREST);
    // Joins the read and draw bindings again, which the blit had split.
    Bind();
}

Bitmap Target::Read() const {
    Bind();
    Bitmap bitmap = Bitmap::Filled(size_.Width, size_.Height);
    glReadPixels(0, 0, bitmap.Width, bitmap.Height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.Pixels.data());
    std::ranges::transform(bitmap.Pixels, bitmap.Pixels.begin(), Unpremultiplied);
    return bitmap;
}

} // namespace Valdrenne::Engine::Gl
