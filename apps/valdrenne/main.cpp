/*
 * Starts the game in a window and runs its main loop until the player leaves. If the options call
 * for it, a local server is started in the same process and the launch is pointed at its loopback
 * port.
 */
#include "base/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/MainLoop.h"
#include "game/client/Launch.h"
#include "server/LocalServer.h"

#include <cstdlib>

using namespace Valdrenne;
using Game::Launch;
using Game::LaunchOptions;

int main(int argc, char** argv) try {
    const auto parsed = LaunchOptions::Parse(LaunchOptions::Program::Game, argc, argv);
    if (const int* status = std::get_if<int>(&parsed)) {
        return *status;
    }
    const auto& options = std::get<LaunchOptions>(parsed);

    std::optional<Launch> launch;
    std::optional<Server::LocalServer> server;
    try {
        launch.emplace(options, Launch::Display::Window);
        if (options.NeedsLocalServer()) {
            server.emplace(Server::ServerOptions::FromConfig(Engine::Application::DataFolder()));
        }
        launch->Start(server ? Game::ServerAddress::Loopback(server->Port()) : options.Server);
    } catch (const std::runtime_error& refusal) {
        // When the start was refused but Refuse gives true, the main loop still runs so that the
        // refusal can be shown; the exit status stays a failure.
        if (Launch::Refuse(launch, options, Launch::Display::Window, refusal.what())) {
            Engine::RunMainLoop(launch->Runtime(), launch->Window());
        }
        return EXIT_FAILURE;
    }
    Engine::RunMainLoop(launch->Runtime(), launch->Window());
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    Log::Error(error.what());
    return EXIT_FAILURE;
}
