#pragma once

#include "base/math/Vector2.h"

namespace Valdrenne::Engine {

/// A finger, or the mouse with its left button down. Positions are window pixels.
struct Pointer {
    int Id = 0;
    Vector2 Position;
    Vector2 PressPosition;
    Vector2 Delta;      ///< Since the last `OnDrag`.
    int ClickCount = 1; ///< 2 for the second of two quick presses on one object, and so on.
};

// A component takes pointer events by deriving from these as well. An event goes to the nearest object, from the one
// that was hit upwards, with an enabled component of its kind, and there to every such component. An object with a
// handler can be hit anywhere in its rectangle, whether or not it shows anything.

class PressHandler {
public:
    virtual void OnPointerDown(const Pointer&) {}
    /// Follows every down: on release, or as soon as another object, such as a scroll view, takes over the drag.
    virtual void OnPointerUp(const Pointer&) {}
    /// After the up, when the pointer was released over the object that it pressed.
    virtual void OnPointerClick(const Pointer&) {}

protected:
    ~PressHandler() = default;
};

class DragHandler {
public:
    virtual void OnBeginDrag(const Pointer&) {}
    virtual void OnDrag(const Pointer&) {}
    virtual void OnEndDrag(const Pointer&) {}

protected:
    ~DragHandler() = default;
};

class WheelHandler {
public:
    /// y is positive away from the user.
    virtual void OnWheel(Vector2 notches) = 0;

protected:
    ~WheelHandler() = default;
};

} // namespace Valdrenne::Engine
