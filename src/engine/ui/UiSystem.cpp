/*
 * Connects the canvases to input and rendering. Input events go to the pointer router, which calls
 * back into `HitTest` to find its targets; the overlay event paints the canvases and submits the
 * result. Both rely on the order of one list, from back to front: painting walks it forwards, and
 * hit tests walk it backwards.
 */
#include "engine/ui/UiSystem.h"

#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/paint/Painter.h"

#include <algorithm>

namespace Valdrenne::Engine {

// Services last as long as the runtime, so these subscriptions need no ending.
UiSystem::UiSystem() {
    GetService<Input>().OnEvent.Subscribe(this, &UiSystem::OnInput);
    GetService<Renderer>().OnOverlay.Subscribe(this, &UiSystem::Draw);
}

UiSystem::~UiSystem() = default;

int UiSystem::TouchCount() {
    return static_cast<int>(GetService<Input>().Pointers().size());
}

SceneObject* UiSystem::HitTest(Vector2 screenPoint) {
    // Objects may have moved since the last layout, so the rectangles are brought up to date
    // before they are tested.
    Refresh();
    for (auto canvas = canvases_.rbegin(); canvas != canvases_.rend(); ++canvas) {
        if (SceneObject* hit = CanvasWalk::Hit((*canvas)->GetRect(), screenPoint)) {
            return hit;
        }
    }
    return nullptr;
}

void UiSystem::OnPhase(FramePhase phase) {
    if (phase == FramePhase::Layout) {
        Refresh();
    }
}

void UiSystem::OnInput(const InputEvent& event) {
    if (const auto* pointer = std::get_if<PointerEvent>(&event)) {
        pointers_.Route(*pointer);
    } else if (const auto* wheel = std::get_if<WheelEvent>(&event)) {
        pointers_.Route(*wheel);
    }
}

void UiSystem::Add(Canvas& canvas) {
    // A canvas goes after those of equal order, so of two with order 1, the one added later lies
    // in front.
    canvases_.insert(std::ranges::upper_bound(canvases_, canvas.Order, {}, &Canvas::Order), &canvas);
}

void UiSystem::Refresh() {
    for (Canvas* canvas : canvases_) {
        canvas->Refresh();
    }
}

void UiSystem::Draw(Overlay& overlay) {
    if (!painter_) {
        painter_ = std::make_unique<Painter>();
    }
    Refresh();
    PaintCanvases();
    // A full atlas is first rid of the glyphs of earlier frames, and grows only if this frame alone fills it.
    for (const bool grow : {false, true, true}) {
        // Clearing drops every glyph's place, so all canvases are painted again from the start.
        // One frame doubles the atlas at most twice, then submits what it has.
        if (painter_->Atlas.HasOverflowed()) {
            painter_->Atlas.Clear(grow);
            PaintCanvases();
        }
    }
    painter_->Submit(overlay);
}

void UiSystem::PaintCanvases() {
    painter_->Begin(Screen::Size());
    for (Canvas* canvas : canvases_) {
        painter_->CanvasScale = canvas->ScaleFactor();
        CanvasWalk::Paint(canvas->GetRect(), *painter_);
    }
}

} // namespace Valdrenne::Engine
