#pragma once

#include "engine/scene/Service.h"
#include "engine/ui/PointerRouter.h"

#include <memory>
#include <vector>

namespace Valdrenne::Engine {

class Canvas;
class Overlay;
class Painter;

/// Runs the canvases: hands them pointer events, lays them out and draws them. Only drawing needs GL.
class UiSystem final : public Service {
public:
    UiSystem();
    ~UiSystem() override;

    /// The frontmost object that takes a pointer at this point, in window pixels; null when there is none.
    SceneObject* HitTest(Vector2 screenPoint);

    /// Fingers on the screen, and the mouse while its button is down. One that is being released no longer counts.
    static int TouchCount();

private:
    friend class Canvas;

    void OnPhase(FramePhase phase) override;
    void OnInput(const InputEvent& event);
    void Draw(Overlay& overlay);
    void PaintCanvases();

    void Add(Canvas& canvas);
    void Remove(Canvas& canvas) { std::erase(canvases_, &canvas); }
    void Refresh();

    std::vector<Canvas*> canvases_; ///< From back to front.
    PointerRouter pointers_{*this};
    std::unique_ptr<Painter> painter_; ///< Made when first drawing.
};

} // namespace Valdrenne::Engine
