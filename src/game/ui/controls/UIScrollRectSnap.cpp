/*
 * Centres a child of `Grid` in the view, at once or by a glide. When a drag ends,
 * FindNearestCenter picks an entry, CalcCenterPos turns it into a grid position, and its x becomes
 * `TargetPos`; OnFrame then closes the distance until `Move` is cleared. SetCenter uses the same
 * calculation but applies the position directly.
 */
#include "game/ui/controls/UIScrollRectSnap.h"

#include "engine/scene/GameTime.h"
#include "engine/scene/SceneObject.h"

namespace Valdrenne::Game {
namespace {

constexpr float GlideSpeed = 20; ///< The remaining way shrinks by a factor of e in each 1 / `GlideSpeed` game seconds.

} // namespace

void UIScrollRectSnap::Describe(TypeBuilder<UIScrollRectSnap>& type) {
    type.Field("Clamp", &UIScrollRectSnap::Clamp);
    type.Field("Center", &UIScrollRectSnap::Center);
    type.Field("Grid", &UIScrollRectSnap::Grid);
}

void UIScrollRectSnap::SetCenter(SceneObject* entry) {
    if (Vector2 position; CalcCenterPos(entry, position)) {
        Grid->SetPosition(position);
    }
}

SceneObject* UIScrollRectSnap::FindNearestCenter() const {
    if (!Grid) {
        return nullptr;
    }
    const float middle = ViewWidth() / 2;
    SceneObject* nearest = nullptr;
    for (SceneObject* child : Grid->Object()->Children()) {
        auto* rect = child->GetComponent<AnchoredRect>();
        // The last child whose left edge is left of the middle wins, and the first child with a
        // rectangle is the fallback. This relies on the children being in left-to-right order:
        // with the middle at 150 and left edges at 0, 100 and 200, the second is taken.
        if (rect && (!nearest || Grid->Position().x + rect->Position().x + rect->LocalRect().x < middle)) {
            nearest = child;
        }
    }
    return nearest;
}

bool UIScrollRectSnap::CalcCenterPos(SceneObject* entry, Vector2& position) {
    auto* rect = entry && Grid && entry->Parent() == Grid->Object() ? entry->GetComponent<AnchoredRect>() : nullptr;
    if (!rect) {
        return false;
    }
    const float view = ViewWidth();
    // In a view 300 wide, an entry whose centre is at 450 in the grid needs x = 150 - 450 = -300.
    float x = view / 2 - rect->Position().x - rect->LocalRect().Center().x;
    if (Clamp) {
        // A grid 1000 wide in a view of 300 is kept between -700 and 0.
        x = std::max(std::min(x, 0.0f), view - Grid->LocalRect().width);
    }
    position = {x, Grid->Position().y};
    Move = false;
    return true;
}

void UIScrollRectSnap::OnDrag(const Pointer&) {
    // A new drag takes over from a running glide.
    if (Center) {
        Move = false;
    }
}

void UIScrollRectSnap::OnEndDrag(const Pointer&) {
    if (Vector2 position; Center && CalcCenterPos(FindNearestCenter(), position)) {
        TargetPos = position.x;
        // Set after CalcCenterPos, which clears it.
        Move = true;
    }
}

void UIScrollRectSnap::OnFrame() {
    if (!Center || !Move || !Grid) {
        return;
    }
    Vector2 position = Grid->Position();
    // The clamp stops a long frame from overshooting: from 0.05 seconds on, one step covers the
    // whole way.
    position.x += (TargetPos - position.x) * Math::Clamp01(GameTime::Delta() * GlideSpeed);
    Grid->SetPosition(position);
    Move = !Math::Approximately(position.x, TargetPos);
}

float UIScrollRectSnap::ViewWidth() const {
    return AnchoredRect::Of(*Object()).LocalRect().width;
}

} // namespace Valdrenne::Game
