/*
 * Plays a script against the game offscreen and prints the faults found to standard error. The
 * script is read before anything starts; then come the driver, the launch and, if the options call
 * for one, a local server, and last the driver runs the script on the launch's runtime. The exit
 * status is a success when the run gives no faults.
 */
#include "base/Files.h"
#include "base/Format.h"
#include "engine/platform/Application.h"
#include "game/client/Launch.h"
#include "playtest/Driver.h"
#include "server/LocalServer.h"

#include <cstdlib>
#include <iostream>

using namespace Valdrenne;
using Game::Launch;
using Game::LaunchOptions;

int main(int argc, char** argv) try {
    const auto parsed = LaunchOptions::Parse(LaunchOptions::Program::Playtest, argc, argv);
    if (const int* status = std::get_if<int>(&parsed)) {
        return *status;
    }
    const auto& options = std::get<LaunchOptions>(parsed);
    const std::optional<std::string> script = Files::Read(options.Script);
    if (!script) {
        throw std::runtime_error(Format("The script {0} cannot be read.", options.Script.string()));
    }

    // The driver comes first: the game must start on its clock and its seed.
    Playtest::Driver driver({.Seed = options.Seed, .OutDir = options.OutDir}, Playtest::GameHooks::ForGame(),
                            std::cout);
    // Declared outside the try block because the driver still uses the launch after it. On the way
    // out the server goes first, then the launch, then the driver.
    std::optional<Launch> launch;
    std::optional<Server::LocalServer> server;
    try {
        launch.emplace(options, Launch::Display::Offscreen);
        if (options.NeedsLocalServer()) {
            auto serverOptions = Server::ServerOptions::FromConfig(Engine::Application::DataFolder());
            serverOptions.Seed = options.Seed;
            server.emplace(serverOptions);
        }
        launch->Start(server ? Game::ServerAddress::Loopback(server->Port()) : options.Server);
    } catch (const std::runtime_error& refusal) {
        // As the game does; the script then plays against the message box.
        if (!Launch::Refuse(launch, options, Launch::Display::Offscreen, refusal.what())) {
            return EXIT_FAILURE;
        }
    }

    // After a refusal too, launch must hold a value here. A failed emplace leaves it empty, so
    // going on relies on Refuse having filled it.
    const std::vector<std::string> faults = driver.Run(launch->Runtime(), options.Script.string(), *script);
    for (const std::string& fault : faults) {
        std::cerr << fault << '\n';
    }
    return faults.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    Log::Error(error.what());
    return EXIT_FAILURE;
}
