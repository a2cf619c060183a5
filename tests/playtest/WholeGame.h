#pragma once

#include "engine/platform/Application.h"
#include "game/client/Launch.h"
#include "playtest/Driver.h"
#include "server/LocalServer.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

#include <sstream>

namespace Valdrenne::Testing {

/// The whole game under the test driver, on a data folder of its own, with the local server if the test starts one.
/// The game comes up in two steps, because opening it loads the configuration that `ServerOptions` reads: `OpenGame`,
/// then the server, then `StartGame`.
class WholeGame : public testing::Test {
protected:
    /// The driver seeds the game's random sources with `seed` and saves its pictures in the data folder.
    explicit WholeGame(int seed = 1, Playtest::GameHooks hooks = Playtest::GameHooks::ForGame())
        : driver_({.Seed = seed, .OutDir = data_.Path()}, std::move(hooks), output_) {}

    /// As on a device that has played before: the tips have been seen, the guest is known and a language is chosen.
    void WriteSettings(std::string_view guestID) const {
        data_.Write("Settings.dat", R"({"Beginner": 0, "GuestID": ")" + std::string(guestID) + R"(", "Language": 10})");
    }

    /// Loads the configuration and brings up the engine, on the data folder whatever `options` says.
    void OpenGame(Game::LaunchOptions options = {}) {
        options.DataDir = data_.Path();
        launch_.emplace(options, Game::Launch::Display::Offscreen);
    }

    void StartGame(std::optional<Game::ServerAddress> server) { launch_->Start(std::move(server)); }

    /// What the game's own start does: opens the game with the local server, or else shows the player why it cannot.
    void StartOrRefuse(const Game::LaunchOptions& options) {
        constexpr auto offscreen = Game::Launch::Display::Offscreen;
        try {
            launch_.emplace(options, offscreen);
            server_.emplace(Server::ServerOptions::FromConfig(Engine::Application::DataFolder()));
            launch_->Start(Game::ServerAddress::Loopback(server_->Port()));
        } catch (const std::runtime_error& refusal) {
            ASSERT_TRUE(Game::Launch::Refuse(launch_, options, offscreen, refusal.what()));
        }
    }

    /// Those of a server that keeps its store in the data folder.
    Server::ServerOptions ServerOptions() const { return Server::ServerOptions::FromConfig(data_.Path()); }

    /// Starts the local server, in place of the one that runs.
    void StartServer(const Server::ServerOptions& options) { server_.emplace(options); }
    void StopServer() { server_.reset(); }
    int ServerPort() const { return server_->Port(); }

    /// A failed command or an unexpected error fails the test, and a fixture's `SetUp` with it.
    void Play(std::string_view script) {
        ASSERT_THAT(driver_.Run(launch_->Runtime(), "script", script), testing::IsEmpty()) << script;
    }

    TempFolder data_;

private:
    std::ostringstream output_; ///< What `state` prints, which no test reads.
    Playtest::Driver driver_;   ///< Before the game, whose clock and random sources it takes over.
    std::optional<Game::Launch> launch_;
    std::optional<Server::LocalServer> server_;
};

} // namespace Valdrenne::Testing
