#include "game/client/Launch.h"

#include "base/Config.h"
#include "base/Files.h"
#include "base/Format.h"
#include "engine/audio/AudioSystem.h"
#include "engine/platform/Application.h"
#include "engine/scene/Scene.h"
#include "game/Prelude.h"
#include "game/Types.h"
#include "net/frame/InUtil.h"

namespace Valdrenne::Game {
namespace {

std::optional<ServerAddress> serverOverride;

} // namespace

Launch::Launch(const LaunchOptions& options, Display display) : window_(Configure(options, display)) {
    Game::RegisterTypes();
    Assets::MountFolder(Files::AssetsFolder());
    if (display == Display::Window) {
        Engine::GetService<Engine::AudioSystem>().Connect(Engine::AudioDevice::OpenSpeakers());
    }
}

void Launch::Start(std::optional<ServerAddress> server) {
    serverOverride = std::move(server);
    if (!Scene::LoadNow("Start")) {
        throw std::runtime_error(
            Format("The game cannot start from the assets in {0}.", Files::AssetsFolder().string()));
    }
}

const std::optional<ServerAddress>& Launch::ServerOverride() {
    return serverOverride;
}

Engine::Window::Options Launch::Configure(const LaunchOptions& options, Display display) {
    Config::Current() = Config::LoadInstalled(options.ConfigFile);
    Net::InUtil::SetInKey(Config::Current().InKeyValue());
    Application::SetDataFolder(options.DataDir.empty() ? Files::DefaultDataFolder() : options.DataDir);
    // Two games would write over each other's settings, and the server keeps one run for a player, not two.
    if (dataLock_.emplace(Application::DataFolder()).IsHeldElsewhere()) {
        throw std::runtime_error(Format("The game is already running on the data folder {0}. Close it first, or "
                                        "choose another folder with --data-dir.",
                                        Application::DataFolder().string()));
    }
    return {.Size = options.Size, .Fullscreen = options.Fullscreen, .Offscreen = display == Display::Offscreen};
}

} // namespace Valdrenne::Game
