/*
 * Turns queued input events into a picture of what is held. BeginFrame empties the queue through
 * Process, which updates the state with the matching Apply, records the event for this frame and
 * then tells listeners. The list of gamepads is kept in order of use, and the last one answers for
 * sticks and kind.
 */
#include "engine/input/InputState.h"

#include <utility>

namespace Valdrenne::Engine {
namespace {

/// Worn sticks neither rest at zero nor reach their rim.
constexpr float DeadZone = 0.15f;
// A tilt of 0.5375 lies halfway between the two limits, so Stick reports a length of 0.5.
constexpr float FullTilt = 0.925f;

template <class T>
void SetHeld(std::set<T>& held, T button, bool down) {
    if (down) {
        held.insert(button);
    } else {
        held.erase(button);
    }
}

} // namespace

void InputState::BeginFrame() {
    frame_.clear();
    // The queue is emptied before the loop, so an event that a listener feeds meanwhile waits for
    // the next frame and cannot disturb the iteration.
    for (const InputEvent& event : std::exchange(queue_, {})) {
        Process(event);
    }
}

bool InputState::IsDown(PadButton button) const {
    return std::ranges::any_of(gamepads_, [button](const Gamepad& pad) { return pad.Buttons.contains(button); });
}

Vector2 InputState::Stick(PadStick stick) const {
    const Vector2 raw = gamepads_.empty() ? Vector2::Zero : gamepads_.back().Sticks[static_cast<int>(stick)];
    return raw.Normalized() * Math::InverseLerp(DeadZone, FullTilt, raw.Length());
}

std::optional<GamepadKind> InputState::CurrentGamepad() const {
    return gamepads_.empty() ? std::nullopt : std::optional(gamepads_.back().Kind);
}

void InputState::Process(const InputEvent& event) {
    std::visit(
        [this](const auto& specific) {
            // Text, composition and wheel events change nothing that is held; they have no Apply
            // and are just recorded and raised.
            if constexpr (requires { Apply(specific); }) {
                Apply(specific);
            }
        },
        event);
    frame_.push_back(event);
    OnEvent.Raise(event);
}

void InputState::Apply(const KeyEvent& event) {
    SetHeld(keys_, event.Key, event.Down);
}

void InputState::Apply(const PointerEvent& event) {
    if (event.Phase == PointerPhase::Up || event.Phase == PointerPhase::Cancel) {
        // A move counts only for a pointer that is already down, so a hovering mouse does not
        // appear among the pointers.
        pointers_.erase(event.Id);
    } else if (event.Phase == PointerPhase::Down || pointers_.contains(event.Id)) {
        pointers_[event.Id] = event.Position;
    }
}

void InputState::Apply(const MouseButtonEvent& event) {
    SetHeld(mouseButtons_, event.Button, event.Down);
}

void InputState::Apply(const PadConnectionEvent& event) {
    // Skips a repeated connection or the removal of an unknown pad, so OnDeviceChange is raised
    // for real changes alone.
    if (event.Connected == (FindGamepad(event.Pad, false) != nullptr)) {
        return;
    }
    if (event.Connected) {
        gamepads_.push_back({.Id = event.Pad, .Kind = event.Kind});
    } else {
        std::erase_if(gamepads_, [&](const Gamepad& pad) { return pad.Id == event.Pad; });
    }
    OnDeviceChange.Raise(event.Connected ? DeviceChange::Added : DeviceChange::Removed);
}

void InputState::Apply(const PadButtonEvent& event) {
    // A press makes the pad current, a release does not.
    if (Gamepad* pad = FindGamepad(event.Pad, event.Down)) {
        SetHeld(pad->Buttons, event.Button, event.Down);
    }
}

void InputState::Apply(const PadStickEvent& event) {
    // Drift within the dead zone is stored but does not make an idle pad the current one.
    if (Gamepad* pad = FindGamepad(event.Pad, event.Value.Length() > DeadZone)) {
        pad->Sticks[static_cast<int>(event.Stick)] = event.Value;
    }
}

void InputState::Apply(const FocusLostEvent&) {
    // Each release goes through Process, which erases the entry and so brings the loop to its end.
    // Listeners hear these releases before the lost focus itself.
    while (!keys_.empty()) {
        Process(KeyEvent{.Key = *keys_.begin()});
    }
    while (!mouseButtons_.empty()) {
        Process(MouseButtonEvent{.Button = *mouseButtons_.begin()});
    }
    while (!pointers_.empty()) {
        // A copy, because Process erases the entry.
        const auto [id, position] = *pointers_.begin();
        Process(PointerEvent{id, PointerPhase::Cancel, position});
    }
    for (Gamepad& pad : gamepads_) {
        pad.Buttons.clear();
        pad.Sticks = {};
    }
}

InputState::Gamepad* InputState::FindGamepad(int id, bool inUse) {
    const auto found = std::ranges::find(gamepads_, id, &Gamepad::Id);
    if (found == gamepads_.end()) {
        return nullptr;
    }
    if (!inUse) {
        return &*found;
    }
    // Moves the pad to the end and keeps the order of the others: using 1 in [1, 2, 3] gives [2,
    // 3, 1]. The pad is then at the back, no longer at `found`.
    std::rotate(found, found + 1, gamepads_.end());
    return &gamepads_.back();
}

} // namespace Valdrenne::Engine
