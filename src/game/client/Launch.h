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

    struct ForRefusal {};
    /// Brings up only what `Refuse` needs: the configuration as far as it loads, the window, the engine and the
    /// assets. It claims no data folder. Throws as above.
    Launch(ForRefusal, const LaunchOptions& options, Display display);

    /// Loads the scene "Start", from which the game takes over. Throws as above.
    void Start(std::optional<ServerAddress> server);

    /// For a start that threw: a player who started the game from a desktop sees no standard error, so the sentence
    /// goes to the log and also into the game's message box, which quits the game when it is answered. `launch` is
    /// the one that failed, if it was made at all; else one is made for the purpose. Gives false, with the reason in
    /// the log, when not even the box can be shown.
    static bool Refuse(std::optional<Launch>& launch, const LaunchOptions& options, Display display,
                       const std::string& sentence);

    /// What `Start` was given to stand in for the server row.
    static const std::optional<ServerAddress>& ServerOverride();
    /// The sentence that the game shows in place of its title; none when it starts as it should.
    static const std::optional<std::string>& Refusal();

    Engine::Window& Window() { return window_; }
    Engine::Runtime& Runtime() { return runtime_; }

private:
    /// Runs before there is a window, so that what it refuses is shown in the one that `Refuse` opens, and no window
    /// comes and goes before it.
    Engine::Window::Options Configure(const LaunchOptions& options, Display display);
    /// As far as the configuration loads: a mistake in the overrides leaves the installed defaults.
    static Engine::Window::Options ConfigureForRefusal(const LaunchOptions& options, Display display);
    void BringUp(Display display);

    std::optional<FolderLock> dataLock_; ///< Set by `Configure`, so it comes before the window.
    Engine::Window window_;
    Engine::Runtime runtime_;
};

} // namespace Valdrenne::Game
