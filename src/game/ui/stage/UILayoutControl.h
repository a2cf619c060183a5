#pragma once

#include "engine/ui/Pointer.h"
#include "game/ui/stage/UILayoutTarget.h"

namespace Valdrenne::Game {

/// A handle of the layout editor. It lies over a control, and takes it along when dragged.
class UILayoutControl final : public Component, public PressHandler, public DragHandler {
public:
    Ref<UILayoutTarget> Target;
    Ref<AnchoredRect> Rect;
    Vector2 StartPos; ///< From the touch to the handle's position, as the drag began.

    /// Moves onto the control.
    void Setup() const;
    /// Moves the control here.
    void UpdateLayout() const;
    void UpdateScale() const;

private:
    void OnFirstFrame() override;
    void OnPointerDown(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;

    bool IsReady() const { return Rect && Target && Target->Rect; }
    Vector2 InParent(const Pointer& pointer) const;
};

} // namespace Valdrenne::Game
