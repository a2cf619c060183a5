#pragma once

#include "engine/ui/Pointer.h"
#include "game/ui/controls/Control.h"

namespace Valdrenne::Game {

/// A stick on the screen. `DownFunc` and `DragFunc` get its vector, which is at most 1 long.
class UIJoystick final : public Component, public PressHandler, public DragHandler {
public:
    static void Describe(TypeBuilder<UIJoystick>& type);
    void Validate(std::vector<std::string>& faults) const override;

    bool StartMove = false; ///< Centres the stick where the touch begins.
    float Radius = 100;     ///< Of the knob's travel, in the control's own units.
    bool Normalize = false;
    Ref<SceneObject> Target;
    std::string DownFunc;
    std::string UpFunc;
    std::string DragFunc;
    Ref<SceneObject> BackSprite;
    Ref<SceneObject> StickSprite;

    Vector2 TouchPos; ///< The stick's centre, in the control's own space.

private:
    void OnPointerDown(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;
    void OnPointerUp(const Pointer& pointer) override;

    Vector2 ToLocal(const Pointer& pointer) const;
    /// Moves the knob towards the pointer, and gives the stick's vector.
    Vector2 Follow(const Pointer& pointer) const;
    void PlaceSprites(Vector2 back, Vector2 stick) const;
};

} // namespace Valdrenne::Game
