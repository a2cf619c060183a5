/*
 * Turns the command line into a `LaunchOptions`, or into an exit code when the program should stop
 * at once. `Parse` declares the options; CLI11 then writes plain values straight into the struct
 * and passes the server and size texts to the parsers here. Their `ValidationError` is a
 * `ParseError`, so a bad value ends in the same handler as an unknown option.
 */
#include "game/client/LaunchOptions.h"

#include "base/Config.h"
#include "base/Text.h"

#include <CLI/CLI.hpp>

namespace Valdrenne::Game {
namespace {

constexpr int MaxWindowSide = 8192;
constexpr int MaxPort = 65535;

// Gives nullopt for text that is not a number and for values outside 1 to `max`, so the ports 0
// and 65536 are both refused.
std::optional<int> ParsePositive(std::string_view text, int max) {
    const std::optional<int> number = Text::ParseNumber<int>(text);
    return number && *number >= 1 && *number <= max ? number : std::nullopt;
}

ServerAddress ParseServer(std::string_view text) {
    const std::vector<std::string_view> parts = Text::Split(text, ':');
    const std::optional<int> port = ParsePositive(parts.back(), MaxPort);
    // Exactly one colon is allowed: "localhost:7000" passes, while an IPv6 address splits into
    // more than two parts and is refused.
    if (parts.size() != 2 || parts.front().empty() || !port) {
        throw CLI::ValidationError("--server", "expected HOST:PORT, such as 127.0.0.1:7000");
    }
    return {std::string(parts.front()), *port};
}

Engine::PixelSize ParseSize(std::string_view text) {
    const std::vector<std::string_view> parts = Text::Split(text, 'x');
    const std::optional<int> width = ParsePositive(parts.front(), MaxWindowSide);
    const std::optional<int> height = ParsePositive(parts.back(), MaxWindowSide);
    // The count matters even when both numbers parse: "1280" alone is a single part, which serves
    // as front and back at once.
    if (parts.size() != 2 || !width || !height) {
        throw CLI::ValidationError("--size", "expected WxH, each 1 to " + std::to_string(MaxWindowSide));
    }
    return {*width, *height};
}

} // namespace

std::variant<LaunchOptions, int> LaunchOptions::Parse(Program program, int argc, const char* const* argv) {
    LaunchOptions options;
    CLI::App app(program == Program::Game ? "Valdrenne, a dungeon action role-playing game."
                                          : "Plays Valdrenne from a script, with no display.");
    // Both lambdas write to `options` by reference, and run inside `app.parse` below, while it is
    // still alive.
    const auto setServer = [&](const std::string& text) { options.Server = ParseServer(text); };
    const auto setSize = [&](const std::string& text) { options.Size = ParseSize(text); };

    app.add_option("--data-dir", options.DataDir, "Where settings and progress are kept")->type_name("DIR");
    app.add_option("--config", options.ConfigFile, "A JSON file that overrides configuration keys")->type_name("FILE");
    app.add_option_function<std::string>("--server", setServer, "Play on this server; start none")
        ->type_name("HOST:PORT");
    app.add_option_function<std::string>("--size", setSize, "The size of the window")->type_name("WxH");
    app.add_flag("--fullscreen", options.Fullscreen, "Fill the display");
    if (program == Program::Playtest) {
        app.add_option("script", options.Script, "The commands to run")->type_name("FILE")->required();
        app.add_option("--seed", options.Seed, "The same seed repeats a run exactly")->type_name("N");
        app.add_option("--out", options.OutDir, "Where pictures are saved")->type_name("DIR");
    }

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        constexpr int usageError = 2;
        // `exit` prints the help or the error. Help gives 0, and CLI11's various error codes are
        // all turned into 2.
        return app.exit(error) == 0 ? 0 : usageError;
    }
    return options;
}

bool LaunchOptions::NeedsLocalServer() const {
    // Reads the current configuration, which the `Launch` constructor loads, so the answer counts
    // only after that. A server named on the command line makes it false in any case.
    return !Server && Config::Current().LocalServer;
}

} // namespace Valdrenne::Game
