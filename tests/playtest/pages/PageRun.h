#pragma once

#include "common/rules/Rules.h"
#include "game/client/Client.h"
#include "game/rules/GameUtil.h"
#include "game/ui/Widgets.h"
#include "game/ui/controls/UIButton.h"
#include "playtest/WholeGame.h"
#include "server/Requests.h"
#include "server/Store.h"

namespace Valdrenne::Testing {

/// The whole game in its lobby, against the real server. The test says what the player owns.
class PageRun : public WholeGame {
protected:
    struct Means {
        int Level = 1;
        int Gold = 0;
        int Gem = 0;
        std::vector<int> Items; ///< Table ids of what is owned beside the starting gear.
    };

    PageRun() { WriteSettings("guest"); }

    /// `adjust` may change anything else of the record before it is stored.
    void Start(const Means& means, const std::function<void(Common::GameData&)>& adjust = {}) {
        OpenGame({.Size = size_});
        StartServer(ServerOptions());
        port_ = ServerPort();
        StartGame(Game::ServerAddress::Loopback(port_));
        Play("until LoginPopup/Login");

        const Common::Tables& tables = Common::Tables::Instance();
        RandomGenerator random(1);
        Server::Player player = Server::NewPlayer(tables, random);
        player.Data.Exp = Common::Rules::GetExpTotal(tables, means.Level);
        player.Data.Gold = means.Gold;
        player.Data.Gem = means.Gem;
        Server::UpdateLevel(player, tables);
        for (const int id : means.Items) {
            Server::AddItem(player, id, {}, tables, random);
        }
        if (adjust) {
            adjust(player.Data);
        }
        Server::Store(data_.Path()).SavePlayer(account_, player);
        SignIn();
    }

    /// On the port it had, after `StopServer`.
    void StartServerAgain() {
        auto options = ServerOptions();
        options.Port = port_;
        StartServer(options);
    }

    void SignIn() { Play("until LoginPopup/Login\ntap LoginPopup/Login\nuntil Lobby\nuntil World/Enter"); }

    /// Long enough for an answer to arrive and a panel to come to rest.
    void Tap(const std::string& path) { Play("until " + path + " 2\ntap " + path + "\nwait 0.5"); }

    /// Null unless it is active.
    static Engine::SceneObject* Find(const std::string& path) {
        return Playtest::ObjectPath(path).Find(Playtest::GameHooks::ForGame().IsPanel);
    }

    static std::string Text(const std::string& path) { return Game::GameUtil::GetText(Find(path)); }

    static bool CanPress(const std::string& path) {
        const Engine::SceneObject* button = Find(path);
        return button && button->GetComponent<Game::UIButton>()->Enable;
    }

    static Game::Client& Client() { return *Game::Client::Instance; }

    /// The pages patch the client's record by hand, so it could drift from what the server keeps.
    void ExpectServerAgrees() {
        const Common::GameData stored = Server::Store(data_.Path()).LoadPlayer(account_).value().Data;
        EXPECT_EQ(Comparable(Client().GameData), Comparable(stored));
    }

    Engine::PixelSize size_ = Engine::Screen::DefaultSize;

private:
    /// Without the order of the lists, and the untouched entries that the client appends for itself.
    static std::string Comparable(Common::GameData data) {
        std::erase_if(data.Skills, [](const Common::SkillData& skill) { return skill.Lock != 0; });
        std::erase_if(data.Stages, [](const Common::StageData& stage) { return stage.Level == 0; });
        std::ranges::sort(data.Skills, {}, &Common::SkillData::ID);
        std::ranges::sort(data.Stages, {}, &Common::StageData::ID);
        std::ranges::sort(data.Items, {}, &Common::ItemData::UID);
        return WriteJson(data).ToText();
    }

    const Server::AccountKey account_{"guest"};
    int port_ = 0;
};

} // namespace Valdrenne::Testing
