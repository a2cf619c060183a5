/*
 * Turns SDL events into the engine's own input events and feeds them to an `InputState`.
 * `Translate` sorts each event by type and passes it to the method for its device; types it does
 * not list are dropped. Between events the class remembers what SDL does not repeat: the last
 * mouse position, which fingers are down, and the sticks and triggers of each gamepad. Events must
 * therefore arrive in the order in which SDL gave them.
 */
#include "engine/platform/Devices.h"

#include "engine/platform/Screen.h"

#include <SDL.h>

namespace Valdrenne::Engine {
namespace {

/// A trigger acts as a button. The gap between the two levels keeps a half-pulled one from chattering.
constexpr float TriggerPress = 0.5f;
// A trigger at 0.4 keeps the state it had: not enough to press a released one, not low enough to
// release a held one.
constexpr float TriggerRelease = 0.35f;

// Triggers have no case here because SDL reports them as axes; `TranslateAxis` makes their
// presses. A button without a counterpart gives nothing, and the caller drops the event.
std::optional<PadButton> ToPadButton(int button) {
    switch (button) {
    case SDL_CONTROLLER_BUTTON_A: return PadButton::South;
    case SDL_CONTROLLER_BUTTON_B: return PadButton::East;
    case SDL_CONTROLLER_BUTTON_X: return PadButton::West;
    case SDL_CONTROLLER_BUTTON_Y: return PadButton::North;
    case SDL_CONTROLLER_BUTTON_BACK: return PadButton::Back;
    case SDL_CONTROLLER_BUTTON_START: return PadButton::Start;
    case SDL_CONTROLLER_BUTTON_LEFTSTICK: return PadButton::LeftStick;
    case SDL_CONTROLLER_BUTTON_RIGHTSTICK: return PadButton::RightStick;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return PadButton::LeftShoulder;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return PadButton::RightShoulder;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return PadButton::Up;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return PadButton::Down;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return PadButton::Left;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return PadButton::Right;
    default: return std::nullopt;
    }
}

std::optional<MouseButton> ToMouseButton(int button) {
    switch (button) {
    case SDL_BUTTON_LEFT: return MouseButton::Left;
    case SDL_BUTTON_MIDDLE: return MouseButton::Middle;
    case SDL_BUTTON_RIGHT: return MouseButton::Right;
    default: return std::nullopt;
    }
}

GamepadKind KindOf(SDL_GameController* controller) {
    switch (SDL_GameControllerGetType(controller)) {
    case SDL_CONTROLLER_TYPE_XBOX360:
    case SDL_CONTROLLER_TYPE_XBOXONE: return GamepadKind::XInput;
    case SDL_CONTROLLER_TYPE_PS3:
    case SDL_CONTROLLER_TYPE_PS4:
    case SDL_CONTROLLER_TYPE_PS5: return GamepadKind::DualShock;
    default: return GamepadKind::Other;
    }
}

/// From shares of the window's width and height, measured from its top left corner.
Vector2 ToScreen(float across, float down) {
    // SDL counts down from the top and the screen counts up from the bottom, so the height is
    // flipped: on a screen of 800 by 600, shares of 0.25 and 0.25 become 200 and 450.
    return Scale({across, 1.0f - down}, Screen::Size());
}

/// From the window's own units, of which a dense display has fewer than pixels.
Vector2 ToScreen(SDL_Window& window, int x, int y) {
    PixelSize units;
    SDL_GetWindowSize(&window, &units.Width, &units.Height);
    // The half aims at the middle of the unit, so the first of 800 columns gives 0.5 / 800 and the
    // last 799.5 / 800, both inside the window. The lower limit of 1 prevents a division by zero
    // when the window has no size.
    return ToScreen((x + 0.5f) / std::max(units.Width, 1), (y + 0.5f) / std::max(units.Height, 1));
}

} // namespace

void Devices::Translate(const SDL_Event& event, SDL_Window& window, InputState& input) {
    switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        const SDL_Keycode symbol = event.key.keysym.sym;
        // The scancode is cast unchanged, so the values of `Key` must be SDL's scancode numbers.
        // It names the place on the keyboard, while the symbol follows the user's layout. SDL
        // marks keys that have no character, such as the arrows, with the mask bit; these get
        // symbol 0.
        input.Feed(KeyEvent{.Key = static_cast<Key>(event.key.keysym.scancode),
                            .Down = event.type == SDL_KEYDOWN,
                            .Repeat = event.key.repeat != 0,
                            .Symbol = static_cast<char32_t>((symbol & SDLK_SCANCODE_MASK) != 0 ? 0 : symbol)});
        break;
    }
    case SDL_TEXTINPUT: input.Feed(TextEvent{event.text.text}); break;
    case SDL_TEXTEDITING: input.Feed(CompositionEvent{event.edit.text}); break;
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEWHEEL: TranslateMouse(event, window, input); break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: TranslateFinger(event, input); break;
    case SDL_CONTROLLERDEVICEADDED:
    case SDL_CONTROLLERDEVICEREMOVED:
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: TranslateGamepad(event, input); break;
    case SDL_CONTROLLERAXISMOTION: TranslateAxis(event, input); break;
    default: break;
    }
}

void Devices::TranslateMouse(const SDL_Event& event, SDL_Window& window, InputState& input) {
    if (event.type == SDL_MOUSEWHEEL) {
        // The wheel is reported at the position remembered from the last motion or button event.
        input.Feed(WheelEvent{{event.wheel.preciseX, event.wheel.preciseY}, mousePosition_});
    } else if (event.type == SDL_MOUSEMOTION) {
        mousePosition_ = ToScreen(window, event.motion.x, event.motion.y);
        input.Feed(PointerEvent{MousePointer, PointerPhase::Move, mousePosition_});
    } else if (const std::optional<MouseButton> button = ToMouseButton(event.button.button)) {
        const bool down = event.type == SDL_MOUSEBUTTONDOWN;
        mousePosition_ = ToScreen(window, event.button.x, event.button.y);
        // The left button feeds two events: it acts as a pointer, as a finger does, and it is also
        // a mouse button like the others. The pointer event goes first.
        if (button == MouseButton::Left) {
            input.Feed(PointerEvent{MousePointer, down ? PointerPhase::Down : PointerPhase::Up, mousePosition_});
        }
        input.Feed(MouseButtonEvent{*button, down});
    }
}

void Devices::TranslateFinger(const SDL_Event& event, InputState& input) {
    const SDL_TouchFingerEvent& touch = event.tfinger;
    const Vector2 position = ToScreen(touch.x, touch.y);
    if (event.type == SDL_FINGERDOWN) {
        // A touch pad reports fingers too, but they are not on the screen.
        if (SDL_GetTouchDeviceType(touch.touchId) != SDL_TOUCH_DEVICE_DIRECT) {
            return;
        }
        // Takes the smallest id not in use, so ids stay small and are used again: with 0 and 1
        // down, lifting 0 gives the next finger 0, while the other keeps 1.
        int id = 0;
        while (std::ranges::any_of(fingers_, [id](const auto& finger) { return finger.second == id; })) {
            ++id;
        }
        fingers_[touch.fingerId] = id;
        input.Feed(PointerEvent{id, PointerPhase::Down, position});
    } else if (const auto finger = fingers_.find(touch.fingerId); finger != fingers_.end()) {
        // Only fingers that were accepted when they went down get here, so those of a touch pad
        // stay ignored when they move or lift. The entry is erased after the event is fed, because
        // the event needs its id.
        const bool up = event.type == SDL_FINGERUP;
        input.Feed(PointerEvent{finger->second, up ? PointerPhase::Up : PointerPhase::Move, position});
        if (up) {
            fingers_.erase(finger);
        }
    }
}

void Devices::TranslateGamepad(const SDL_Event& event, InputState& input) {
    if (event.type == SDL_CONTROLLERDEVICEADDED) {
        if (SDL_GameController* controller = SDL_GameControllerOpen(event.cdevice.which)) {
            // When a device is added, SDL's `which` is a device index; in the other gamepad events
            // it is the instance id. The id is looked up here so that all events of one gamepad
            // carry the same number.
            const int id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
            input.Feed(PadConnectionEvent{id, true, KindOf(controller)});
        }
    } else if (event.type == SDL_CONTROLLERDEVICEREMOVED) {
        SDL_GameControllerClose(SDL_GameControllerFromInstanceID(event.cdevice.which));
        gamepads_.erase(event.cdevice.which);
        input.Feed(PadConnectionEvent{event.cdevice.which, false});
    } else if (const std::optional<PadButton> button = ToPadButton(event.cbutton.button)) {
        input.Feed(PadButtonEvent{event.cbutton.which, *button, event.type == SDL_CONTROLLERBUTTONDOWN});
    }
}

void Devices::TranslateAxis(const SDL_Event& event, InputState& input) {
    const int id = event.caxis.which;
    const int axis = event.caxis.axis;
    // The axis runs from -32768 to 32767, so the lowest value would come out slightly below -1
    // without the limit.
    const float value = std::max(event.caxis.value / static_cast<float>(SDL_JOYSTICK_AXIS_MAX), -1.0f);
    // The first movement of an axis creates the entry, with sticks centred and triggers released.
    Gamepad& pad = gamepads_[id];

    if (axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT || axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT) {
        const bool left = axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT;
        bool& held = pad.Triggers[left ? 0 : 1];
        if (held ? value < TriggerRelease : value > TriggerPress) {
            held = !held;
            input.Feed(PadButtonEvent{id, left ? PadButton::LeftTrigger : PadButton::RightTrigger, held});
        }
        return;
    }

    const bool left = axis == SDL_CONTROLLER_AXIS_LEFTX || axis == SDL_CONTROLLER_AXIS_LEFTY;
    // SDL reports one axis at a time. The other half is kept here so that each event carries the
    // whole stick.
    Vector2& stick = pad.Sticks[left ? 0 : 1];
    if (axis == SDL_CONTROLLER_AXIS_LEFTX || axis == SDL_CONTROLLER_AXIS_RIGHTX) {
        stick.x = value;
    } else {
        // SDL's stick axis grows downwards; up is positive here.
        stick.y = -value;
    }
    input.Feed(PadStickEvent{id, left ? PadStick::Left : PadStick::Right, stick});
}

} // namespace Valdrenne::Engine
