/*
 * Translates keys to and from SDL's names; Key shares its numbers with SDL's scancodes, so a cast
 * is enough.
 */
#include "engine/input/InputEvent.h"

#include <SDL.h>

namespace Valdrenne::Engine {

std::optional<Key> KeyFromName(std::string_view name) {
    const SDL_Scancode code = SDL_GetScancodeFromName(std::string(name).c_str());
    return code == SDL_SCANCODE_UNKNOWN ? std::nullopt : std::optional(static_cast<Key>(code));
}

std::string_view KeyName(Key key) {
    return SDL_GetScancodeName(static_cast<SDL_Scancode>(key));
}

char32_t DefaultSymbol(Key key) {
    const int code = static_cast<int>(key);
    // Relies on the letters' scancodes being consecutive: V is 21 after A, which gives 'v'.
    return code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z ? U'a' + (code - SDL_SCANCODE_A) : 0;
}

} // namespace Valdrenne::Engine
