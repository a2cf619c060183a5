#pragma once

#include "base/Ref.h"
#include "engine/input/InputEvent.h"
#include "engine/ui/Pointer.h"

#include <map>

namespace Valdrenne::Engine {

class SceneObject;
class UiSystem;

/// Turns the raw events of each pointer into presses, clicks and drags on the objects under it.
class PointerRouter {
public:
    explicit PointerRouter(UiSystem& ui) : ui_(ui) {}

    void Route(const PointerEvent& event);
    void Route(const WheelEvent& event);

    /// Whether the object has an enabled handler of any kind.
    static bool HasHandler(const SceneObject& object);

private:
    struct Touch {
        Pointer State;
        Ref<SceneObject> Pressed;
        Ref<SceneObject> Dragged;
        bool IsDragging = false;
    };

    void Press(const PointerEvent& event);
    void Move(Touch& touch, Vector2 position);
    void Release(const Touch& touch, bool mayClick);

    UiSystem& ui_;
    std::map<int, Touch> touches_;
    Ref<SceneObject> lastPressed_;
    double lastPressTime_ = 0;
    int lastClickCount_ = 0;
};

} // namespace Valdrenne::Engine
