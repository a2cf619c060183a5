#pragma once

#include "engine/platform/Screen.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <variant>

namespace Valdrenne::Game {

struct ServerAddress {
    std::string Host;
    int Port = 0;

    static ServerAddress Loopback(int port) { return {"127.0.0.1", port}; }
};

/// The command line of the game, and of the test driver that runs it.
struct LaunchOptions {
    enum class Program { Game, Playtest };

    /// Gives the options; or, once help or an error has been printed, the status to exit with.
    static std::variant<LaunchOptions, int> Parse(Program program, int argc, const char* const* argv);

    /// Whether the program must start a server itself. Ask once the configuration is loaded.
    bool NeedsLocalServer() const;

    std::filesystem::path DataDir;       ///< Empty for the user's own.
    std::filesystem::path ConfigFile;    ///< Overrides single keys of the installed configuration.
    std::optional<ServerAddress> Server; ///< Stands in for the server row.
    Engine::PixelSize Size = Engine::Screen::DefaultSize;
    bool Fullscreen = false;

    // Only the test driver takes these.
    std::filesystem::path Script;
    std::filesystem::path OutDir = ".";
    std::int32_t Seed = 1;
};

} // namespace Valdrenne::Game
