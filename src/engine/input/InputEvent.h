#pragma once

#include "base/math/Vector2.h"

#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace Valdrenne::Engine {

/// A key by its place on the keyboard (its USB usage number), whatever the layout prints on it. Only the keys that
/// code asks for are listed; `KeyFromName` reaches them all.
enum class Key {
    Return = 40,
    Escape = 41,
    Backspace = 42,
    Tab = 43,
    Space = 44,
    Home = 74,
    Delete = 76,
    End = 77,
    Right = 79,
    Left = 80,
    Down = 81,
    Up = 82,
    KeypadEnter = 88,
    LeftCtrl = 224,
    LeftShift = 225,
    RightCtrl = 228,
    RightShift = 229,
};

/// Takes SDL's key names in any letter case: "W", "Escape", "Left Shift".
std::optional<Key> KeyFromName(std::string_view name);
std::string_view KeyName(Key key);

/// What a key types on a US keyboard, in lower case; 0 for all but letters.
char32_t DefaultSymbol(Key key);

enum class MouseButton { Left, Middle, Right };

/// The face buttons are named by their place: South is A on one kind of pad and the cross on another.
enum class PadButton {
    South,
    East,
    West,
    North,
    Back,
    Start,
    LeftStick,
    RightStick,
    LeftShoulder,
    RightShoulder,
    LeftTrigger,
    RightTrigger,
    Up,
    Down,
    Left,
    Right,
};

enum class PadStick { Left, Right };
enum class GamepadKind { Other, XInput, DualShock };

struct KeyEvent {
    Engine::Key Key{};
    bool Down = false;
    bool Repeat = false; ///< The key was down already and the system is repeating it.
    char32_t Symbol = 0; ///< What the user's layout prints on the key, in lower case: for shortcuts such as Ctrl+V.
};

/// Finished text, as UTF-8.
struct TextEvent {
    std::string Text;
};

/// The text that an input method is still composing. Each event replaces the last; an empty text ends it.
struct CompositionEvent {
    std::string Text;
};

enum class PointerPhase {
    Down,
    Move, ///< The mouse also moves while it is up.
    Up,
    Cancel, ///< The touch ended without being meant as a release.
};

/// The pointer that the mouse and its left button act as. Fingers count from 0.
inline constexpr int MousePointer = -1;

struct PointerEvent {
    int Id = MousePointer;
    PointerPhase Phase = PointerPhase::Move;
    Vector2 Position; ///< Window pixels from the lower left corner.
};

/// Every button of the mouse. The left one makes a `PointerEvent` as well.
struct MouseButtonEvent {
    MouseButton Button{};
    bool Down = false;
};

struct WheelEvent {
    Vector2 Delta;    ///< Notches; y is positive away from the user.
    Vector2 Position; ///< Of the mouse.
};

struct PadConnectionEvent {
    int Pad = 0;
    bool Connected = false;
    GamepadKind Kind = GamepadKind::Other;
};

struct PadButtonEvent {
    int Pad = 0;
    PadButton Button{};
    bool Down = false;
};

struct PadStickEvent {
    int Pad = 0;
    PadStick Stick{};
    Vector2 Value; ///< Each axis -1..1 with y up, before any dead zone.
};

/// The window no longer gets input, so whatever is held would never be heard to end.
struct FocusLostEvent {};

using InputEvent = std::variant<KeyEvent, TextEvent, CompositionEvent, PointerEvent, MouseButtonEvent, WheelEvent,
                                PadConnectionEvent, PadButtonEvent, PadStickEvent, FocusLostEvent>;

} // namespace Valdrenne::Engine
