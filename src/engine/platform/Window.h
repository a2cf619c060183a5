#pragma once

#include "engine/input/InputState.h"
#include "engine/platform/Screen.h"

#include <memory>
#include <string>

namespace Valdrenne::Engine {

/// The game's one window with its OpenGL ES 3.0 context, which stays current on the creating thread. It must
/// outlive whatever holds GL objects, so create it before the `Runtime`.
class Window {
public:
    struct Options {
        std::string Title = "Valdrenne";
        PixelSize Size = Screen::DefaultSize;
        bool Fullscreen = false;
        bool Offscreen = false; ///< Real GL that needs no display, shows nothing and gets no input.
    };

    /// Throws `std::runtime_error`, with a sentence for the player, when there is no display or no GL.
    explicit Window(const Options& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// Null when there is none.
    static Window* Current();

    /// Handles what the system has reported: feeds `input`, keeps `Screen` up to date, and tells `Application` of
    /// pausing and quitting.
    void PumpEvents(InputState& input);

    /// Shows what was drawn to framebuffer 0.
    void Present();

    /// Whether anybody sees the frames. Minimising clears it; a headless run sets it only for a picture.
    bool IsWatched() const { return watched_; }
    void SetWatched(bool watched) { watched_ = watched; }

private:
    struct Native;

    void SetMinimized(bool minimized);

    std::unique_ptr<Native> native_;
    bool watched_ = true;
};

} // namespace Valdrenne::Engine
