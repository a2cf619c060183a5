#pragma once

#include "common/rules/Rules.h"
#include "game/actor/Actor.h"
#include "game/client/Client.h"
#include "game/stage/GamePlay.h"
#include "playtest/Relay.h"
#include "playtest/WholeGame.h"
#include "server/Store.h"

namespace Valdrenne::Playtest {

/// The whole game with its server, played by the bot. The server is reached through a relay, which can cut the line.
class StageRun : public Testing::WholeGame {
protected:
    static constexpr int Unlimited = 1000;

    explicit StageRun(int seed = 1) : WholeGame(seed, Hooks(this)) {
        OpenGame();
        auto options = ServerOptions();
        options.Seed = seed;
        StartServer(options);
        relay_.emplace(ServerPort());
        StartGame(Game::ServerAddress::Loopback(relay_->Port()));
    }

    void SetUp() override { Play("until LoginPopup\ntap LoginPopup/Guest\ntap LoginPopup/Login\nuntil Stage"); }

    /// Lets the bot play until it has left that level, or the stage has ended.
    void PlayThrough(int level) {
        lastLevel_ = level;
        Play("autoplay 400");
        lastLevel_ = Unlimited;
    }

    void Enter(int stage, int level) {
        Game::Client::Instance->LoadStage(stage, level, false);
        Play("wait 2.5");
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
    /// Static, for the base is built from it before the fixture exists.
    static GameHooks Hooks(StageRun* self) {
        GameHooks hooks = GameHooks::ForGame();
        hooks.PumpNetwork = [self, pump = hooks.PumpNetwork] {
            self->relay_->Pump();
            return pump();
        };
        hooks.Autoplay = [self, bot = hooks.Autoplay](Engine::InputState& input) {
            return Game::Client::Instance->CurStageLevel > self->lastLevel_ || bot(input);
        };
        return hooks;
    }

    std::optional<Testing::Relay> relay_;
    int lastLevel_ = Unlimited;
};

} // namespace Valdrenne::Playtest
