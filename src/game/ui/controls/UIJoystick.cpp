/*
 * Turns a held pointer into a stick vector. A press fixes the centre in `TouchPos`; the press and
 * each later drag then go through Follow, which measures from that centre, limits the offset,
 * moves the sprites and returns the vector to send. Release puts both sprites back at the origin
 * and sends `UpFunc` without a vector.
 */
#include "game/ui/controls/UIJoystick.h"

#include "engine/ui/AnchoredRect.h"

namespace Valdrenne::Game {

void UIJoystick::Describe(TypeBuilder<UIJoystick>& type) {
    type.Field("StartMove", &UIJoystick::StartMove);
    type.Field("Radius", &UIJoystick::Radius);
    type.Field("Normalize", &UIJoystick::Normalize);
    type.Field("Target", &UIJoystick::Target);
    type.Field("DownFunc", &UIJoystick::DownFunc);
    type.Field("UpFunc", &UIJoystick::UpFunc);
    type.Field("DragFunc", &UIJoystick::DragFunc);
    type.Field("BackSprite", &UIJoystick::BackSprite);
    type.Field("StickSprite", &UIJoystick::StickSprite);
}

void UIJoystick::Validate(std::vector<std::string>& faults) const {
    Control::CheckHandlers(Target, {DownFunc, UpFunc, DragFunc}, faults);
}

void UIJoystick::OnPointerDown(const Pointer& pointer) {
    // Must come before Follow, which measures from this point. With `StartMove` the first offset
    // is therefore zero.
    TouchPos = StartMove ? ToLocal(pointer) : Vector2::Zero;
    const Vector2 vector = Follow(pointer);
    Control::Send(Target, DownFunc, vector);
    // The press also counts as a first drag, so a page that handles only `DragFunc` gets a vector
    // before the pointer moves.
    Control::Send(Target, DragFunc, vector);
}

void UIJoystick::OnDrag(const Pointer& pointer) {
    Control::Send(Target, DragFunc, Follow(pointer));
}

void UIJoystick::OnPointerUp(const Pointer&) {
    PlaceSprites(Vector2::Zero, Vector2::Zero);
    Control::Send(Target, UpFunc);
}

Vector2 UIJoystick::ToLocal(const Pointer& pointer) const {
    return AnchoredRect::Of(*Object()).ScreenToLocal(pointer.Position);
}

Vector2 UIJoystick::Follow(const Pointer& pointer) const {
    Vector2 offset = ToLocal(pointer) - TouchPos;
    // With a radius of 100, an offset of (300, 400) is 500 long; it is cut to (60, 80) and gives
    // the vector (0.6, 0.8).
    if (offset.Length() > Radius) {
        offset = offset.Normalized() * Radius;
    }
    PlaceSprites(TouchPos, TouchPos + offset);
    // The test avoids a division by zero.
    const Vector2 vector = Radius > 0 ? offset / Radius : Vector2::Zero;
    // Normalizing drops how far out the knob is and keeps its direction.
    return Normalize ? vector.Normalized() : vector;
}

void UIJoystick::PlaceSprites(Vector2 back, Vector2 stick) const {
    if (BackSprite) {
        BackSprite->SetPosition(Object()->TransformPoint({back.x, back.y, 0}));
    }
    if (StickSprite) {
        StickSprite->SetPosition(Object()->TransformPoint({stick.x, stick.y, 0}));
    }
}

} // namespace Valdrenne::Game
