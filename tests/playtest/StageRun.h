#pragma once

#include "common/rules/Rules.h"
#include "game/actor/Actor.h"
#include "game/client/Client.h"
#include "game/client/Launch.h"
#include "game/stage/GamePlay.h"
#include "playtest/Driver.h"
#include "playtest/Relay.h"
#include "server/LocalServer.h"
#include "server/Store.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

#include <sstream>

namespace Valdrenne::Playtest {

/// The whole game with its server, played by the bot.
class StageRun : public testing::Test {
protected:
    static constexpr int Unlimited = 1000;

    explicit StageRun(int seed = 1) : driver_({.Seed = seed}, Hooks(), output_) {
        auto options = Server::ServerOptions::FromConfig(data_.Path());
        options.Seed = seed;
        server_.emplace(options);
        relay_.emplace(server_->Port());
        launch_.Start(Game::ServerAddress::Loopback(relay_->Port()));
    }

    void SetUp() override { Run("until LoginPopup\ntap LoginPopup/Guest\ntap LoginPopup/Login\nuntil Stage"); }

    void Run(std::string_view script) {
        ASSERT_THAT(driver_.Run(launch_.Runtime(), "script", script), testing::IsEmpty());
    }

    /// Lets the bot play until it has left that level, or the stage has ended.
    void PlayThrough(int level) {
        lastLevel_ = level;
        Run("autoplay 400");
        lastLevel_ = Unlimited;
    }

    void Enter(int stage, int level) {
        Game::Client::Instance->LoadStage(stage, level, false);
        Run("wait 2.5");
    }

    /// What the server has on disk.
    Common::GameData Stored() const {
        return Server::Store(data_.Path())
            .LoadPlayer(Server::AccountKey(Game::Client::Instance->Settings.GuestID))
            ->Data;
    }

    /// Gives the hero the top level and far more than its strength.
    void MakeStrong() const {
        Server::Store store(data_.Path());
        const Server::AccountKey account(Game::Client::Instance->Settings.GuestID);
        Server::Player player = *store.LoadPlayer(account);
        player.Data.Exp = Common::Rules::GetMaxExp(Common::Tables::Instance());
        player.Data.Level = Common::Rules::GetLevel(Common::Tables::Instance(), player.Data.Exp);
        player.Data.Items.at(0).Values = {{.Value = Common::ValueType::Attack, .Base = 400},
                                          {.Value = Common::ValueType::HP, .Base = 50000}};
        store.SavePlayer(account, player);
        Game::Client::Instance->GameData = player.Data;
    }

    static int Taken(int itemid) {
        const auto& items = Game::Client::Instance->TakeItems;
        const auto found = std::ranges::find(items, itemid, &Common::ItemData::ID);
        return found == items.end() ? 0 : found->Count;
    }

    static Game::Actor& Hero() { return *Game::GamePlay::Instance->Hero; }

    Testing::Relay& Relay() { return *relay_; }

private:
    GameHooks Hooks() {
        GameHooks hooks = GameHooks::ForGame();
        hooks.PumpNetwork = [this, pump = hooks.PumpNetwork] {
            relay_->Pump();
            return pump();
        };
        hooks.Autoplay = [this, bot = hooks.Autoplay](Engine::InputState& input) {
            return Game::Client::Instance->CurStageLevel > lastLevel_ || bot(input);
        };
        return hooks;
    }

    Testing::TempFolder data_;
    std::ostringstream output_;
    Driver driver_;
    Game::Launch launch_{{.DataDir = data_.Path()}, Game::Launch::Display::Offscreen};
    std::optional<Server::LocalServer> server_;
    std::optional<Testing::Relay> relay_;
    int lastLevel_ = Unlimited;
};

} // namespace Valdrenne::Playtest
