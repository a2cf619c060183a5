/*
 * Lets all GL work start from Acquire, which builds the pipeline on first use and gives null while
 * there is no context. In the Draw phase a frame is either drawn, cameras first and then the
 * overlay event, or skipped with only a sweep of the device. Captures and calls on a render
 * texture use the same pipeline at any time between.
 */
#include "engine/render/Renderer.h"

#include "engine/render/Camera.h"
#include "engine/render/Pipeline.h"

#include <algorithm>

namespace Valdrenne::Engine {

// Defined here, where Pipeline is complete, because the unique_ptr has to destroy it.
Renderer::Renderer() = default;
Renderer::~Renderer() = default;

void Renderer::SetQuality(int level) {
    // Keeps quality_ a valid index into QualityLevels: 7 becomes 2 and -1 becomes 0.
    quality_ = std::clamp(level, 0, static_cast<int>(QualityLevels.size()) - 1);
}

void Renderer::DrawFrame() {
    if (Pipeline* pipeline = Acquire()) {
        pipeline->DrawCameras(QualityLevels[quality_], lines_);
        OnOverlay.Raise(*pipeline);
    }
}

Bitmap Renderer::CaptureFrame() {
    if (!Acquire()) {
        return Bitmap::Filled(Screen::Width(), Screen::Height());
    }
    DrawFrame();
    return Pipeline::Window().Read();
}

Bitmap Renderer::Capture(const Camera& camera, int width, int height) {
    const RenderTexture picture(width, height);
    if (Pipeline* pipeline = Acquire()) {
        pipeline->Device.Sweep();
        // Goes straight to the painter, so the picture has no debug lines and nothing from
        // OnOverlay.
        pipeline->Painter.Paint(camera, pipeline->Device.TargetOf(picture), QualityLevels[quality_]);
    }
    return ReadPixels(picture);
}

void Renderer::Clear(const RenderTexture& target, Color color) {
    if (Pipeline* pipeline = Acquire()) {
        pipeline->Device.TargetOf(target).Clear(color);
    }
}

void Renderer::DrawQuad(const RenderTexture& target, const Material& material) {
    if (Pipeline* pipeline = Acquire()) {
        pipeline->Device.TargetOf(target).ClearDepth();
        pipeline->Device.DrawQuad(material);
    }
}

Bitmap Renderer::ReadPixels(const RenderTexture& source) {
    Pipeline* pipeline = Acquire();
    return pipeline ? pipeline->Device.TargetOf(source).Read() : Bitmap::Filled(source.Width(), source.Height());
}

void Renderer::DrawLine(Vector3 from, Vector3 to, Color color) {
    lines_.push_back({.Position = from, .Color = Color32::From(color)});
    lines_.push_back({.Position = to, .Color = Color32::From(color)});
}

RenderStats Renderer::Stats() const {
    return pipeline_ ? pipeline_->Device.Stats : RenderStats{};
}

int Renderer::GpuObjectCount() const {
    return Gl::Object::LiveCount();
}

void Renderer::OnPhase(FramePhase phase) {
    if (phase != FramePhase::Draw) {
        return;
    }
    if (Screen::ShouldDraw()) {
        DrawFrame();
    } else if (pipeline_) {
        // Tests pipeline_ instead of calling Acquire, so that skipped frames do not create one.
        pipeline_->Device.Sweep();
    }
    // Emptied after a skipped frame too, or lines would pile up while nothing is drawn.
    lines_.clear();
}

Pipeline* Renderer::Acquire() {
    if (!Screen::HasContext()) {
        return nullptr;
    }
    if (!pipeline_) {
        pipeline_ = std::make_unique<Pipeline>();
    }
    return pipeline_.get();
}

} // namespace Valdrenne::Engine
