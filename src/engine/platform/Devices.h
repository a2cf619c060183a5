#pragma once

#include "engine/input/InputState.h"

#include <cstdint>

union SDL_Event;
struct SDL_Window;

namespace Valdrenne::Engine {

/// Turns what SDL reports of keyboards, mice, touch screens and gamepads into input events.
class Devices {
public:
    void Translate(const SDL_Event& event, SDL_Window& window, InputState& input);

private:
    struct Gamepad {
        std::array<Vector2, 2> Sticks{};
        std::array<bool, 2> Triggers{};
    };

    void TranslateMouse(const SDL_Event& event, SDL_Window& window, InputState& input);
    void TranslateFinger(const SDL_Event& event, InputState& input);
    void TranslateGamepad(const SDL_Event& event, InputState& input);
    void TranslateAxis(const SDL_Event& event, InputState& input);

    Vector2 mousePosition_;
    std::map<std::int64_t, int> fingers_; ///< Our small pointer ids, by the system's arbitrary ones.
    std::map<int, Gamepad> gamepads_;
};

} // namespace Valdrenne::Engine
