/*
 * Passes text editing and the clipboard on to SDL while a window exists, and falls back on a flag
 * and a string held here when none does. The flag is kept in both cases.
 */
#include "engine/platform/TextInput.h"

#include "engine/platform/Window.h"

#include <SDL.h>

namespace Valdrenne::Engine {
namespace {

bool editing = false;
std::string ownClipboard;

} // namespace

void TextInput::Begin(const Rect& area) {
    if (Window::Current()) {
        int windowHeight = 0;
        SDL_GetWindowSize(SDL_GL_GetCurrentWindow(), nullptr, &windowHeight);
        // Turns real pixels counted from the bottom into SDL's window units. With 1440 pixels on a
        // window 720 units high, 100 becomes 50.
        const auto toUnits = [&](float pixels) { return Math::RoundToInt(pixels * windowHeight / Screen::Size().y); };
        const SDL_Rect box{toUnits(area.x), windowHeight - toUnits(area.Max().y), toUnits(area.width),
                           toUnits(area.height)};
        if (!editing) {
            SDL_StartTextInput();
        }
        SDL_SetTextInputRect(&box);
    }
    editing = true;
}

void TextInput::End() {
    if (Window::Current()) {
        SDL_StopTextInput();
    }
    editing = false;
}

bool TextInput::IsActive() {
    return editing;
}

std::string Clipboard::Text() {
    if (!Window::Current()) {
        return ownClipboard;
    }
    // SDL hands over a buffer that the caller must release with `SDL_free`.
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void Clipboard::SetText(std::string_view text) {
    // The copy also supplies the terminating zero that SDL needs and a view may lack.
    ownClipboard = text;
    if (Window::Current()) {
        SDL_SetClipboardText(ownClipboard.c_str());
    }
}

} // namespace Valdrenne::Engine
