/*
 * Draws a frame's cameras in order and brings the result to the window. Cameras with a texture
 * paint straight into it, while the rest share one scene target, which `Present` copies to the
 * window, smoothed on request. `Draw` then puts the interface's triangles on the window itself, so
 * they are neither smoothed nor tied to the scene's size.
 */
#include "engine/render/Pipeline.h"

#include "engine/render/Camera.h"
#include "engine/render/Roster.h"

#include <map>

namespace Valdrenne::Engine {

Gl::Target Pipeline::Window() {
    return {{Screen::Width(), Screen::Height()}, Gl::Target::Kind::Window};
}

void Pipeline::DrawCameras(const QualityLevel& quality, std::span<const Vertex> lines) {
    Device.Stats = {};
    Device.Sweep();

    // Sorts by `Order`; cameras with the same order keep their sequence in the roster.
    std::multimap<int, const Camera*> cameras;
    for (const Camera* camera : GetService<Roster<Camera>>().Active()) {
        cameras.emplace(camera->Order, camera);
    }
    if (cameras.empty()) {
        Painter.Idle();
    }
    bool hasScene = false;
    for (const auto& [order, camera] : cameras) {
        if (camera->TargetTexture) {
            Painter.Paint(*camera, Device.TargetOf(*camera->TargetTexture), quality);
            continue;
        }
        // The target is made again only when the scene's size changes, so cameras that follow in
        // the same frame paint onto the same picture.
        if (scene_.Size() != Screen::SceneSize()) {
            scene_ = Gl::Target(Screen::SceneSize(), Gl::Target::Kind::Scene);
        }
        // The first scene camera has nothing from this frame to keep, so the picture left by the
        // last frame is cleared. Later cameras that keep the picture find what was painted before
        // them.
        if (!std::exchange(hasScene, true) && camera->KeepPicture) {
            scene_.Clear(Color::Black);
        }
        Painter.Paint(*camera, scene_, quality, lines);
    }

    if (hasScene) {
        Present(quality.SmoothEdges);
    } else {
        // With no camera on the scene target there is nothing to present, and the window would
        // otherwise keep old content.
        Window().Clear(Color::Black);
    }
}

void Pipeline::Present(bool smoothEdges) {
    if (smoothEdges) {
        const PixelSize size = scene_.Size();
        if (smoothed_.Size() != size) {
            smoothed_ = Gl::Target(size, Gl::Target::Kind::Scene);
        }
        // The size of one pixel in texture coordinates; a width of 1000 gives 0.001.
        smoothMaterial_.SetVector("_Pixel", {1.0f / float(size.Width), 1.0f / float(size.Height), 0.0f, 0.0f});
        smoothed_.Bind();
        Device.DrawQuad(smoothMaterial_, &scene_.ColorPicture());
    }
    Window().Bind();
    Device.DrawQuad(presentMaterial_, &(smoothEdges ? smoothed_ : scene_).ColorPicture());
}

void Pipeline::Draw(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices,
                    std::span<const Batch> batches) {
    const Vector2 size = Screen::Size();
    Window().Bind();
    // Maps window pixels straight to the view, with the origin at the lower left.
    Device.SetView({.ViewProjection = Matrix4::Orthographic(0.0f, size.x, 0.0f, size.y, -1.0f, 1.0f)});
    overlayGeometry_.SetVertices(vertices);
    overlayGeometry_.SetIndices(indices);
    // All batches index the same uploaded geometry, and their order decides what covers what.
    for (const Batch& batch : batches) {
        Device.Draw({.Geometry = &overlayGeometry_,
                     .FirstIndex = batch.FirstIndex,
                     .IndexCount = batch.IndexCount,
                     .Material = batch.Material ? batch.Material : &overlayMaterial_,
                     .MainTexture = batch.Texture});
    }
}

} // namespace Valdrenne::Engine
