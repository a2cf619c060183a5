#pragma once

#include "common/NetUtil.h"
#include "engine/platform/Application.h"
#include "engine/ui/Label.h"
#include "game/client/Client.h"
#include "game/client/Launch.h"
#include "game/rules/GameUtil.h"
#include "net/tcp/ServerTCP.h"
#include "playtest/Driver.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

#include <sstream>

namespace Valdrenne::Testing {

/// The whole game under the test driver, on a device that has played before, against a server whose answers the
/// test writes.
class GameRun : public testing::Test {
protected:
    GameRun() {
        server_.OnConnect.Subscribe([this](const std::shared_ptr<Net::SessionServerTCP>& session) {
            session->OnRequest.Subscribe(this, &GameRun::OnRequest);
        });
        server_.Start(0, Net::IPAddress::Loopback());
        address_ = Game::ServerAddress::Loopback(server_.Port());
        data_.Write("Settings.dat", R"({"Beginner": 0, "GuestID": "guest-secret", "Language": 10})");
    }

    void Start(std::string_view config = "{}") {
        launch_.emplace(Game::LaunchOptions{.DataDir = data_.Path(), .ConfigFile = data_.Write("config.json", config)},
                        Game::Launch::Display::Offscreen);
        launch_->Start(address_);
    }

    void Play(std::string_view script) {
        EXPECT_THAT(driver_.Run(launch_->Runtime(), "script", script), testing::IsEmpty());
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

    TempFolder data_;
    LogCapture log_;
    std::ostringstream output_;
    Playtest::Driver driver_{{.OutDir = data_.Path()}, Hooks(), output_};
    Net::ServerTCP server_;
    std::optional<Game::ServerAddress> address_;
    std::optional<Game::Launch> launch_;

private:
    Playtest::GameHooks Hooks() {
        Playtest::GameHooks hooks = Playtest::GameHooks::ForGame();
        hooks.PumpNetwork = [this, pumpClient = hooks.PumpNetwork] {
            server_.Update();
            return pumpClient() && waiting_.empty();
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
