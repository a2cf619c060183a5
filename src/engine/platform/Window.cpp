/*
 * Starts SDL, opens a window with a GL context, and carries events and finished frames between the
 * system and the engine. Everything native lives in one `Native` object, whose members are built
 * and torn down in a fixed order. Each pumped event goes one of three ways: quitting goes to
 * `Application`, window events are handled here, and the rest are translated by `Devices` into
 * input. The constructor publishes the window through `current` only once all of it works, so
 * other code can take a non-null `Current` to mean that there is a context.
 */
#include "engine/platform/Window.h"

#include "base/Format.h"
#include "engine/platform/Application.h"
#include "engine/platform/Devices.h"

#include <SDL.h>
#include <stdexcept>

namespace Valdrenne::Engine {
namespace {

Window* current = nullptr;

[[noreturn]] void Fail(std::string_view what) {
    throw std::runtime_error(Format("{0} ({1}).", what, SDL_GetError()));
}

/// Keeps SDL running.
class Library {
public:
    explicit Library(bool offscreen) {
        if (offscreen) {
            // The override priority beats an environment variable that names a driver, while the
            // plain hints below give way to theirs.
            SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
            // Otherwise SDL would turn SIGINT and SIGTERM into quit events in place of ending the
            // process.
            SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        } else {
            // Left to itself SDL falls back on a driver that shows nothing, and the game would run unseen.
            // Wayland is only tried where it can exist, since its library complains aloud otherwise.
            SDL_SetHint(SDL_HINT_VIDEODRIVER, std::getenv("XDG_RUNTIME_DIR") ? "x11,wayland,kmsdrm" : "x11,kmsdrm");
        }
        // A finger would otherwise be reported twice, as a touch and as a mouse.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        // The click that gives the window focus also counts as a click in it.
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        // Gamepad buttons are then told apart by their position and not by the letter printed on
        // them.
        SDL_SetHint(SDL_HINT_GAMECONTROLLER_USE_BUTTON_LABELS, "0");
        SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
        if (SDL_Init(SDL_INIT_VIDEO) != 0) {
            Fail("There is no display to open a window on");
        }
        if (!offscreen) {
            // The game is playable without gamepads, so a failure here does not matter.
            SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
        }
    }

    ~Library() { SDL_Quit(); }
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;
};

void MeasureScreen(SDL_Window* window) {
    PixelSize size;
    // On a high density display this is larger than the window's size in SDL's units.
    SDL_GL_GetDrawableSize(window, &size.Width, &size.Height);
    Screen::SetSize(size);
}

} // namespace

// Members are destroyed from the last to the first, so the context goes before its window, and SDL
// shuts down after both. Keep `Sdl` first.
struct Window::Native {
    explicit Native(bool offscreen) : Sdl(offscreen) {}

    Library Sdl;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> Handle{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> Context{nullptr, SDL_GL_DeleteContext};
    Engine::Devices Devices;
    bool VSync = false;
};

Window::Window(const Options& options) {
    if (current) {
        throw std::logic_error("a Window exists already");
    }
    native_ = std::make_unique<Native>(options.Offscreen);

    // SDL reads these attributes when it creates the window and the context, so they have to be
    // set before either.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

    // The desktop kind of full screen keeps the display's own resolution. An offscreen window
    // ignores the wish for it.
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (options.Fullscreen && !options.Offscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    native_->Handle.reset(SDL_CreateWindow(options.Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                           options.Size.Width, options.Size.Height, flags));
    if (native_->Handle) {
        native_->Context.reset(SDL_GL_CreateContext(native_->Handle.get()));
    }
    // Also reached when the window itself could not be created, as the context is then still null.
    if (!native_->Context) {
        Fail("The graphics driver does not offer OpenGL ES 3.0");
    }

    // Matches the initial `VSync` of false, which `Present` compares against.
    SDL_GL_SetSwapInterval(0);
    // SDL may begin with text input turned on; here it should wait for `TextInput::Begin`.
    SDL_StopTextInput();
    MeasureScreen(native_->Handle.get());
    current = this;
}

Window::~Window() {
    // This runs before the members are destroyed, so `Current` is already null while the context
    // is being deleted.
    current = nullptr;
}

Window* Window::Current() {
    return current;
}

void Window::PumpEvents(InputState& input) {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT) {
            Application::Quit();
        } else if (event.type != SDL_WINDOWEVENT) {
            native_->Devices.Translate(event, *native_->Handle, input);
        } else {
            switch (event.window.event) {
            case SDL_WINDOWEVENT_SIZE_CHANGED: MeasureScreen(native_->Handle.get()); break;
            case SDL_WINDOWEVENT_FOCUS_LOST: input.Feed(FocusLostEvent{}); break;
            case SDL_WINDOWEVENT_MINIMIZED: SetMinimized(true); break;
            case SDL_WINDOWEVENT_SHOWN:
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_MAXIMIZED: SetMinimized(false); break;
            default: break;
            }
        }
    }
}

void Window::Present() {
    // The swap interval is set only when the wish changes, not once a frame.
    if (const bool wanted = Application::VSyncCount() > 0; wanted != native_->VSync) {
        native_->VSync = wanted;
        SDL_GL_SetSwapInterval(wanted ? 1 : 0);
    }
    SDL_GL_SwapWindow(native_->Handle.get());
}

void Window::SetMinimized(bool minimized) {
    // Only a real change acts. A window that is shown while the game is not paused therefore
    // leaves alone what `SetWatched` chose.
    if (minimized != Application::IsPaused()) {
        watched_ = !minimized;
        Application::SetPaused(minimized);
    }
}

} // namespace Valdrenne::Engine

#if __has_feature(address_sanitizer)
// The GL driver keeps memory in globals of its own, which would look leaked once it has been unloaded.
extern "C" int dlclose(void* /*library*/) {
    // Claims success but unloads nothing, so pointers in the driver's globals stay within the leak
    // checker's reach.
    return 0;
}

// SDL leaves its connections to the desktop's message bus open.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}
#endif
