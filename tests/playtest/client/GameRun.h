#pragma once

#include "common/NetUtil.h"
#include "engine/platform/Application.h"
#include "engine/ui/Label.h"
#include "game/client/Client.h"
#include "game/rules/GameUtil.h"
#include "net/tcp/ServerTCP.h"
#include "playtest/WholeGame.h"
#include "support/LogCapture.h"

namespace Valdrenne::Testing {

/// The whole game under the test driver, on a device that has played before, against a server whose answers the
/// test writes.
class GameRun : public WholeGame {
protected:
    GameRun() : WholeGame(1, Hooks(this)) {
        fakeServer_.OnConnect.Subscribe([this](const std::shared_ptr<Net::SessionServerTCP>& session) {
            session->OnRequest.Subscribe(this, &GameRun::OnRequest);
        });
        fakeServer_.Start(0, Net::IPAddress::Loopback());
        address_ = Game::ServerAddress::Loopback(fakeServer_.Port());
        WriteSettings("guest-secret");
    }

    void Start(std::string_view config = "{}") {
        OpenGame({.ConfigFile = data_.Write("config.json", config)});
        StartGame(address_);
    }

    void SignIn() { Play("until LoginPopup\ntap LoginPopup/Login"); }

    void StartInLobby() {
        Start();
        SignIn();
        Play("until Lobby");
    }

    /// Whether a label on screen has this text.
    static bool Shows(std::string_view text) {
        return std::ranges::any_of(Engine::Scene::FindComponents<Engine::Label>(),
                                   [&](const Engine::Label* label) { return label->Text() == text; });
    }

    static bool ShowsKey(std::string_view key) { return Shows(Game::GameUtil::GetString(key)); }

    /// The answer to each message by its name. A message with an empty one is kept waiting; any other succeeds.
    std::map<std::string, std::string> answers_ = {{"Auth", R"({"ResCode": 0, "GameData": {"Gold": 1234}})"}};
    std::vector<std::string> requests_;
    std::vector<Net::Answer> waiting_;

    LogCapture log_;
    Net::ServerTCP fakeServer_;
    std::optional<Game::ServerAddress> address_;

private:
    /// Static, for the base is built from it before the fixture exists.
    static Playtest::GameHooks Hooks(GameRun* self) {
        Playtest::GameHooks hooks = Playtest::GameHooks::ForGame();
        hooks.PumpNetwork = [self, pumpClient = hooks.PumpNetwork] {
            self->fakeServer_.Update();
            return pumpClient() && self->waiting_.empty();
        };
        return hooks;
    }

    void OnRequest(int /*value*/, const Net::Payload& request, const Net::Answer& answer) {
        requests_.emplace_back(Net::AsText(request));
        const auto header = NetUtil::JsonDec<Packet::ReqBaseJson>(requests_.back()).value_or(Packet::ReqBaseJson());
        const std::string& text = answers_.try_emplace(header.PID, R"({"ResCode": 0})").first->second;
        if (text.empty()) {
            waiting_.push_back(answer);
        } else {
            answer(Net::MakePayload(text));
        }
    }
};

} // namespace Valdrenne::Testing
