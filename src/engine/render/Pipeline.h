#pragma once

#include "engine/render/Overlay.h"
#include "engine/render/ScenePainter.h"

namespace Valdrenne::Engine {

/// The part of the renderer that exists only with a GL context.
class Pipeline final : public Overlay {
public:
    Gl::Device Device;
    ScenePainter Painter{Device};

    /// Draws every enabled camera, and stretches those without a target texture over the window. The window is then
    /// ready for the overlay.
    void DrawCameras(const QualityLevel& quality, std::span<const Vertex> lines);
    void Draw(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices,
              std::span<const Batch> batches) override;

    static Gl::Target Window();

private:
    void Present(bool smoothEdges);

    Gl::Target scene_; ///< The 3D scene at its own resolution.
    Gl::Target smoothed_;
    Gl::Geometry overlayGeometry_;
    Material overlayMaterial_{Shader::Find("UI/Default")};
    Material smoothMaterial_{Shader::Find("Engine/Smooth")};
    Material presentMaterial_{Shader::Find("Engine/Present")};
};

} // namespace Valdrenne::Engine
