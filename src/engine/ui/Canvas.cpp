/*
 * Fits an interface to the window: enabling a canvas registers it with `UiSystem` and refreshes
 * it, and a refresh rescales it only when the window's size has changed, then lays out its tree.
 */
#include "engine/ui/Canvas.h"

#include "engine/platform/Screen.h"
#include "engine/ui/UiSystem.h"

namespace Valdrenne::Engine {

void Canvas::Describe(TypeBuilder<Canvas>& type) {
    type.Field("ReferenceSize", &Canvas::ReferenceSize);
    type.Field("Order", &Canvas::Order);
}

float Canvas::ScaleFactor() const {
    const Vector2 reference = Max(ReferenceSize, Vector2::One);
    return std::min(Screen::Size().x / reference.x, Screen::Size().y / reference.y);
}

void Canvas::Refresh() {
    AnchoredRect& rect = GetRect();
    // `exchange` yields the size of the last refresh. A 1600 x 1200 window with a 1280 x 720
    // reference gives a factor of 1.25 and a size of 1280 x 960.
    if (std::exchange(screenSize_, Screen::Size()) != Screen::Size()) {
        rect.SetAnchor(Anchor::Center);
        rect.SetPosition(screenSize_ / 2);
        rect.SetSize(screenSize_ / ScaleFactor());
        Object()->SetLocalScale(Vector3::One * ScaleFactor());
    }
    rect.UpdateLayout();
}

void Canvas::OnEnable() {
    Widget::OnEnable();
    GetService<UiSystem>().Add(*this);
    Refresh();
}

void Canvas::OnDisable() {
    Widget::OnDisable();
    GetService<UiSystem>().Remove(*this);
}

void CanvasGroup::Describe(TypeBuilder<CanvasGroup>& type) {
    type.Field("Alpha", &CanvasGroup::Alpha);
    type.Field("TakesHits", &CanvasGroup::TakesHits);
}

void Mask::Describe(TypeBuilder<Mask>& type) {
    type.Field("Radius", &Mask::Radius);
}

} // namespace Valdrenne::Engine
