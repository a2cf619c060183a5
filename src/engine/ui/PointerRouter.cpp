/*
 * Follows each pointer from press to release and turns its raw events into handler calls. A down
 * hit-tests the canvases and remembers two targets under the pointer's id, the nearest press
 * handler and the nearest drag handler, which may be different objects. Later moves go to these
 * remembered targets, not to what lies beneath by then. Wheel events are sent at once and leave no
 * state.
 */
#include "engine/ui/PointerRouter.h"

#include "base/Clock.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/Widget.h"

namespace Valdrenne::Engine {
namespace {

constexpr double MultiClickSeconds = 0.3;
constexpr float DragThreshold = 10; ///< Canvas units that a press may wander before something else drags it away.

template <class Handler>
Handler* AsHandler(Component& component) {
    // A widget that is not interactive counts as having no handler, so the search goes on upwards:
    // a slider without a handle lets a drag through to a scroll view around it.
    auto* handler = component.IsEnabled() ? dynamic_cast<Handler*>(&component) : nullptr;
    const auto* widget = handler ? dynamic_cast<const Widget*>(&component) : nullptr;
    return widget && !widget->IsInteractive() ? nullptr : handler;
}

template <class Handler>
bool Handles(const SceneObject& object) {
    return std::ranges::any_of(object.Components(), [](const auto& each) { return AsHandler<Handler>(*each); });
}

template <class Handler>
SceneObject* FindHandler(SceneObject* object) {
    while (object && !Handles<Handler>(*object)) {
        object = object->Parent();
    }
    return object;
}

/// A handler may destroy the object, or change its components.
template <class Handler, class Parameter, class Value>
void Send(const SceneObject* object, void (Handler::*event)(Parameter), const Value& value) {
    std::vector<Ref<Component>> receivers;
    if (object) {
        for (const auto& component : object->Components()) {
            receivers.emplace_back(&*component);
        }
    }
    for (const Ref<Component>& receiver : receivers) {
        if (Handler* handler = receiver ? AsHandler<Handler>(*receiver) : nullptr) {
            (handler->*event)(value);
        }
    }
}

} // namespace

bool PointerRouter::HasHandler(const SceneObject& object) {
    return Handles<PressHandler>(object) || Handles<DragHandler>(object);
}

void PointerRouter::Route(const PointerEvent& event) {
    if (const auto found = touches_.find(event.Id); found != touches_.end()) {
        if (event.Phase == PointerPhase::Move || event.Phase == PointerPhase::Up) {
            Move(found->second, event.Position);
        }
        if (event.Phase != PointerPhase::Move) {
            // The touch leaves the map before a handler hears of its end. A second down for a
            // known id also ends the old touch here, without a click, before the new press starts.
            Release(touches_.extract(found).mapped(), event.Phase == PointerPhase::Up);
        }
    }
    if (event.Phase == PointerPhase::Down) {
        Press(event);
    }
}

void PointerRouter::Route(const WheelEvent& event) {
    Send(FindHandler<WheelHandler>(ui_.HitTest(event.Position)), &WheelHandler::OnWheel, event.Delta);
}

void PointerRouter::Press(const PointerEvent& event) {
    SceneObject* hit = ui_.HitTest(event.Position);
    SceneObject* pressed = FindHandler<PressHandler>(hit);

    const double now = Clock::ToSeconds(Clock::Monotonic());
    // Each press is timed from the one before, so presses at 0, 0.2 and 0.4 s count 1, 2 and 3.
    const bool repeats = pressed && pressed == lastPressed_ && now - lastPressTime_ < MultiClickSeconds;
    lastClickCount_ = repeats ? lastClickCount_ + 1 : 1;
    lastPressed_ = pressed;
    lastPressTime_ = now;

    const Pointer pointer{event.Id, event.Position, event.Position, {}, lastClickCount_};
    touches_[event.Id] = {pointer, pressed, FindHandler<DragHandler>(hit)};
    Send(pressed, &PressHandler::OnPointerDown, pointer);
}

void PointerRouter::Move(Touch& touch, Vector2 position) {
    Pointer& pointer = touch.State;
    // Until the drag begins, the delta is the whole way from the press, so small moves add up. At
    // scale 1, a press at x 100 that moves to 104 and then 112 gives 4, too short, then 12, which
    // begins the drag.
    pointer.Delta = position - (touch.IsDragging ? pointer.Position : pointer.PressPosition);
    pointer.Position = position;
    if (!touch.Dragged || !touch.Dragged->IsActive() || pointer.Delta == Vector2::Zero) {
        return;
    }
    if (!touch.IsDragging) {
        // An object that is both pressed and dragged needs no threshold and keeps its press, so it
        // can still be clicked after a drag.
        if (touch.Pressed && touch.Pressed.Get() != touch.Dragged.Get()) {
            if (pointer.Delta.Length() < DragThreshold * touch.Dragged->LossyScale().x) {
                return;
            }
            Send(std::exchange(touch.Pressed, nullptr), &PressHandler::OnPointerUp, pointer);
        }
        touch.IsDragging = true;
        Send(touch.Dragged, &DragHandler::OnBeginDrag, pointer);
    }
    Send(touch.Dragged, &DragHandler::OnDrag, pointer);
}

/// A control that was hidden while it was held still hears of the release, so that it does not stay down.
void PointerRouter::Release(const Touch& touch, bool mayClick) {
    // Decided before the up is sent, since its handler may move or hide what lies beneath.
    const bool clicks =
        mayClick && touch.Pressed && touch.Pressed == FindHandler<PressHandler>(ui_.HitTest(touch.State.Position));
    Send(touch.Pressed, &PressHandler::OnPointerUp, touch.State);
    if (clicks) {
        Send(touch.Pressed, &PressHandler::OnPointerClick, touch.State);
    }
    if (touch.IsDragging) {
        Send(touch.Dragged, &DragHandler::OnEndDrag, touch.State);
    }
}

} // namespace Valdrenne::Engine
