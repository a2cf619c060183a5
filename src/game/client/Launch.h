#pragma once

#include "base/FolderLock.h"
#include "engine/platform/Window.h"
#include "engine/scene/Runtime.h"
#include "game/client/LaunchOptions.h"

namespace Valdrenne::Game {

/// The start-up that the game and its test driver share, and the owner of what it brings up. It has two steps, so
/// that a program can start a local server between them.
class Launch {
public:
    enum class Display { Window, Offscreen };

    /// Loads the configuration, claims the data folder, opens the window, starts the engine and mounts the assets.
    /// Throws `std::runtime_error` with a sentence for the player.
    Launch(const LaunchOptions& options, Display display);

    /// Loads the scene "Start", from which the game takes over. Throws as above.
    void Start(std::optional<ServerAddress> server);

    /// What `Start` was given to stand in for the server row.
    static const std::optional<ServerAddress>& ServerOverride();

    Engine::Window& Window() { return window_; }
    Engine::Runtime& Runtime() { return runtime_; }

private:
    /// Runs before there is a window, so that a mistake in the settings is reported without one flashing up.
    Engine::Window::Options Configure(const LaunchOptions& options, Display display);

    std::optional<FolderLock> dataLock_; ///< Set by `Configure`, so it comes before the window.
    Engine::Window window_;
    Engine::Runtime runtime_;
};

} // namespace Valdrenne::Game
