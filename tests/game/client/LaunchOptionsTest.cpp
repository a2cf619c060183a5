/*
 * Feeds argument lists to LaunchOptions::Parse, which yields either the options or an exit code: 2
 * for a bad command line, 0 for help.
 */
#include "game/client/LaunchOptions.h"

#include <gtest/gtest.h>

namespace Valdrenne::Game {
namespace {

using Program = LaunchOptions::Program;

std::variant<LaunchOptions, int> Parse(Program program, std::vector<const char*> arguments) {
    // A real argument list starts with the program's name, which the parser must skip.
    arguments.insert(arguments.begin(), "program");
    return LaunchOptions::Parse(program, static_cast<int>(arguments.size()), arguments.data());
}

TEST(LaunchOptions, ReadsTheOptionsOfBothPrograms) {
    const auto options =
        std::get<LaunchOptions>(Parse(Program::Playtest, {"a b.play", "--seed", "-7", "--size", "800x600", "--server",
                                                          "host:9", "--data-dir", "my data"}));
    EXPECT_EQ(options.Script, "a b.play");
    EXPECT_EQ(options.DataDir, "my data");
    // A value that begins with a dash must not be taken for another option.
    EXPECT_EQ(options.Seed, -7);
    EXPECT_EQ(options.Size, (Engine::PixelSize{800, 600}));
    EXPECT_EQ(options.Server->Host, "host");
    EXPECT_EQ(options.Server->Port, 9);
}

TEST(LaunchOptions, RefusesBadValues) {
    // Port 65536 is one more than 16 bits hold, and --seed is refused because this is the game,
    // not the playtest program.
    const std::vector<const char*> cases[] = {{"--size", "0x600"}, {"--size", "800"},          {"--server", "host"},
                                              {"--server", ":80"}, {"--server", "host:65536"}, {"--seed", "1"}};
    for (const auto& arguments : cases) {
        EXPECT_EQ(std::get<int>(Parse(Program::Game, arguments)), 2) << arguments.back();
    }
    EXPECT_EQ(std::get<int>(Parse(Program::Playtest, {})), 2);
    EXPECT_EQ(std::get<int>(Parse(Program::Game, {"--help"})), 0);
}

} // namespace
} // namespace Valdrenne::Game
