#pragma once

#include "base/Event.h"
#include "engine/input/InputEvent.h"

#include <array>
#include <map>
#include <set>
#include <vector>

namespace Valdrenne::Engine {

enum class DeviceChange { Added, Removed };

/// What the player is holding, built from input events alone; so a real device and a script look the same.
class InputState {
public:
    /// Raised for each event just after the state has taken it in, so even a tap within one frame is seen.
    Event<const InputEvent&> OnEvent;
    Event<DeviceChange> OnDeviceChange;

    /// Queues an event for the next frame.
    void Feed(InputEvent event) { queue_.push_back(std::move(event)); }

    /// Takes in the queued events, in order.
    void BeginFrame();

    /// The events of this frame. A lost focus shows here as a release or cancel of all that was held.
    const std::vector<InputEvent>& Events() const { return frame_; }

    bool IsDown(Key key) const { return keys_.contains(key); }
    bool IsDown(MouseButton button) const { return mouseButtons_.contains(button); }
    bool IsCtrlDown() const { return IsDown(Key::LeftCtrl) || IsDown(Key::RightCtrl); }
    bool IsShiftDown() const { return IsDown(Key::LeftShift) || IsDown(Key::RightShift); }

    /// On any gamepad.
    bool IsDown(PadButton button) const;

    /// Of the current gamepad, at most 1 long; zero inside the dead zone and without a gamepad.
    Vector2 Stick(PadStick stick) const;

    /// The kind of the gamepad that was used or plugged in last; nothing when there is none.
    std::optional<GamepadKind> CurrentGamepad() const;

    /// Where the pointers that are down are, by id.
    const std::map<int, Vector2>& Pointers() const { return pointers_; }

private:
    struct Gamepad {
        int Id = 0;
        GamepadKind Kind{};
        std::set<PadButton> Buttons;
        std::array<Vector2, 2> Sticks{};
    };

    void Process(const InputEvent& event);
    void Apply(const KeyEvent& event);
    void Apply(const PointerEvent& event);
    void Apply(const MouseButtonEvent& event);
    void Apply(const PadConnectionEvent& event);
    void Apply(const PadButtonEvent& event);
    void Apply(const PadStickEvent& event);
    void Apply(const FocusLostEvent& event);

    /// Null for a pad that is not connected. `inUse` makes it the current one.
    Gamepad* FindGamepad(int id, bool inUse);

    std::vector<InputEvent> queue_;
    std::vector<InputEvent> frame_;
    std::set<Key> keys_;
    std::set<MouseButton> mouseButtons_;
    std::map<int, Vector2> pointers_;
    std::vector<Gamepad> gamepads_; ///< The current one is last.
};

} // namespace Valdrenne::Engine
