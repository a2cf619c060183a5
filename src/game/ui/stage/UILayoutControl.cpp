/*
 * Ties an editor handle to the control it stands for by copying rectangle values: from control to
 * handle in Setup, from handle to control at each drag step. OnFirstFrame finds Rect and adds the
 * picture, and until it has run with a Target the pointer handlers do nothing.
 */
#include "game/ui/stage/UILayoutControl.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"

namespace Valdrenne::Game {

namespace {

void CopyPlacement(AnchoredRect& from, AnchoredRect& to) {
    to.SetAnchorMin(from.AnchorMin());
    to.SetAnchorMax(from.AnchorMax());
    to.SetPivot(from.Pivot());
    to.SetPosition(from.Position());
    to.SetSize(from.Size());
}

} // namespace

void UILayoutControl::Setup() const {
    if (IsReady()) {
        CopyPlacement(*Target->Rect, *Rect);
        UpdateScale();
    }
}

void UILayoutControl::UpdateLayout() const {
    if (IsReady()) {
        CopyPlacement(*Rect, *Target->Rect);
    }
}

void UILayoutControl::UpdateScale() const {
    if (Target) {
        Object()->SetLocalScale(Target->Object()->LocalScale());
    }
}

void UILayoutControl::OnFirstFrame() {
    if (!Target) {
        return;
    }
    Rect = &AnchoredRect::Of(*Object());
    auto* image = Object()->AddComponent<Image>();
    image->Sprite = Target->Sprite;
    image->Color = Target->Color;
    Setup();
}

void UILayoutControl::OnPointerDown(const Pointer& pointer) {
    if (IsReady()) {
        // Keeping this offset stops the handle from jumping to the touch. With the handle at (100,
        // 50) and a touch at (110, 60) it is (-10, -10), so a drag to (130, 60) puts the handle at
        // (120, 50).
        StartPos = Rect->Position() - InParent(pointer);
    }
}

void UILayoutControl::OnDrag(const Pointer& pointer) {
    if (IsReady()) {
        Rect->SetPosition(InParent(pointer) + StartPos);
        UpdateLayout();
    }
}

Vector2 UILayoutControl::InParent(const Pointer& pointer) const {
    AnchoredRect* parent = Rect->ParentRect();
    return parent ? parent->ScreenToLocal(pointer.Position) : pointer.Position;
}

} // namespace Valdrenne::Game
