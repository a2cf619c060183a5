#pragma once

#include "engine/ui/AnchoredRect.h"
#include "engine/ui/Pointer.h"
#include "game/Prelude.h"

namespace Valdrenne::Game {

/// Beside a sideways scroll view: after a drag, glides the nearest entry into the middle. The grid and its entries
/// are anchored on their left.
class UIScrollRectSnap final : public Component, public DragHandler {
public:
    static void Describe(TypeBuilder<UIScrollRectSnap>& type);

    /// Jumps to the entry.
    void SetCenter(SceneObject* entry);
    SceneObject* FindNearestCenter() const;
    /// Where `Grid` must be to centre the entry; false for anything but a child of it. Ends a glide.
    bool CalcCenterPos(SceneObject* entry, Vector2& position);

    bool Clamp = false;  ///< Never leaves a gap at either end of the view.
    bool Center = false; ///< Switches the snapping on.
    Ref<AnchoredRect> Grid;

    float TargetPos = 0;
    bool Move = false;

private:
    void OnDrag(const Pointer& pointer) override;
    void OnEndDrag(const Pointer& pointer) override;
    void OnFrame() override;

    float ViewWidth() const;
};

} // namespace Valdrenne::Game
