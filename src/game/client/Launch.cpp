/*
 * Brings the program up, and when that fails, brings up just enough to show the player why. Each
 * constructor configures first, because the window is built from the options that this returns;
 * `BringUp` then registers the types and mounts the assets, and `Start` loads the first scene. The
 * server override and the refusal are kept at file level, so the game can read them without
 * holding a `Launch`.
 */
#include "game/client/Launch.h"

#include "base/Config.h"
#include "base/Files.h"
#include "base/Format.h"
#include "base/Log.h"
#include "engine/audio/AudioSystem.h"
#include "engine/platform/Application.h"
#include "engine/scene/Scene.h"
#include "game/Prelude.h"
#include "game/Types.h"
#include "net/frame/InUtil.h"

namespace Valdrenne::Game {
namespace {

std::optional<ServerAddress> serverOverride;
std::optional<std::string> refusal;

Engine::Window::Options WindowOptions(const LaunchOptions& options, Launch::Display display) {
    return {.Size = options.Size, .Fullscreen = options.Fullscreen, .Offscreen = display == Launch::Display::Offscreen};
}

} // namespace

// `Configure` runs while the members are being built: `dataLock_` already exists, but `window_`
// and `runtime_` do not, so it must not use them.
Launch::Launch(const LaunchOptions& options, Display display) : window_(Configure(options, display)) {
    BringUp(display);
}

Launch::Launch(ForRefusal, const LaunchOptions& options, Display display)
    : window_(ConfigureForRefusal(options, display)) {
    BringUp(display);
}

void Launch::BringUp(Display display) {
    Game::RegisterTypes();
    Assets::MountFolder(Files::AssetsFolder());
    // Offscreen runs open no speakers.
    if (display == Display::Window) {
        Engine::GetService<Engine::AudioSystem>().Connect(Engine::AudioDevice::OpenSpeakers());
    }
}

void Launch::Start(std::optional<ServerAddress> server) {
    // Stored before the scene loads, because code in the scene may ask for it during the load.
    serverOverride = std::move(server);
    if (!Scene::LoadNow("Start")) {
        throw std::runtime_error(
            Format("The game cannot start from the assets in {0}.", Files::AssetsFolder().string()));
    }
}

bool Launch::Refuse(std::optional<Launch>& launch, const LaunchOptions& options, Display display,
                    const std::string& sentence) {
    // Logged first, so that the sentence is on record even if the box cannot be shown.
    Log::Error(sentence);
    try {
        // Empty if the constructor threw, for instance over a data folder in use. `ForRefusal`
        // takes no lock, so that case can still show its box.
        if (!launch) {
            launch.emplace(ForRefusal(), options, display);
        }
        // Has to be set before `Start` loads the scene that shows it.
        refusal = sentence;
        launch->Start(std::nullopt);
        return true;
    } catch (const std::exception& error) {
        refusal.reset();
        // A start that failed for want of a display or of its assets fails here the same way: one line says it.
        if (error.what() != sentence) {
            Log::Error(error.what());
        }
        return false;
    }
}

const std::optional<ServerAddress>& Launch::ServerOverride() {
    return serverOverride;
}

const std::optional<std::string>& Launch::Refusal() {
    return refusal;
}

Engine::Window::Options Launch::Configure(const LaunchOptions& options, Display display) {
    // Each step feeds the next: the key is read from the configuration just loaded, and the lock
    // is taken on the data folder just set.
    Config::Current() = Config::LoadInstalled(options.ConfigFile);
    Net::InUtil::SetInKey(Config::Current().InKeyValue());
    Application::SetDataFolder(options.DataDir.empty() ? Files::DefaultDataFolder() : options.DataDir);
    // Two games would write over each other's settings, and the server keeps one run for a player, not two.
    if (dataLock_.emplace(Application::DataFolder()).IsHeldElsewhere()) {
        throw std::runtime_error(Format("The game is already running on the data folder {0}. Close it first, or "
                                        "choose another folder with --data-dir.",
                                        Application::DataFolder().string()));
    }
    return WindowOptions(options, display);
}

Engine::Window::Options Launch::ConfigureForRefusal(const LaunchOptions& options, Display display) {
    try {
        Config::Current() = Config::LoadInstalled(options.ConfigFile);
    } catch (const std::runtime_error&) {
        // If the installed defaults fail as well, the exception goes on to `Refuse`, which logs it
        // and gives false.
        Config::Current() = Config::LoadInstalled();
    }
    return WindowOptions(options, display);
}

} // namespace Valdrenne::Game
