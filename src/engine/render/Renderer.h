#pragma once

#include "base/Event.h"
#include "base/math/Color.h"
#include "base/math/Vector3.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Overlay.h"
#include "engine/render/RenderStats.h"
#include "engine/scene/Service.h"

#include <memory>

namespace Valdrenne::Engine {

class Camera;
class Pipeline;
class RenderTexture;

/// Draws each frame: the cameras, then the interface. Without a GL context every call does nothing, and pictures
/// read back are transparent.
class Renderer final : public Service {
public:
    Renderer();
    ~Renderer() override;

    /// Raised after the cameras have drawn.
    Event<Overlay&> OnOverlay;

    /// From 0, the cheapest, to 2.
    void SetQuality(int level);

    /// Draws the whole frame to the window now. The runtime does so by itself whenever somebody is watching.
    void DrawFrame();
    /// Draws the whole frame and returns it.
    Bitmap CaptureFrame();

    /// What a camera sees, as a picture of the given size.
    Bitmap Capture(const Camera& camera, int width, int height);

    void Clear(const RenderTexture& target, Color color);
    /// Covers the target with one quad, whose positions and texture coordinates both run from 0 to 1.
    void DrawQuad(const RenderTexture& target, const Material& material);
    Bitmap ReadPixels(const RenderTexture& source);

    /// Shows a line in the world for this frame.
    void DrawLine(Vector3 from, Vector3 to, Color color);

    /// Of the last frame drawn.
    RenderStats Stats() const;
    /// The GL objects that exist now. Those of a dropped mesh, texture or shader go with the next frame.
    int GpuObjectCount() const;

private:
    void OnPhase(FramePhase phase) override;
    /// Null without a context.
    Pipeline* Acquire();

    int quality_ = 1;
    std::vector<Vertex> lines_;
    std::unique_ptr<Pipeline> pipeline_;
};

} // namespace Valdrenne::Engine
