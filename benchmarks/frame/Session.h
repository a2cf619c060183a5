#pragma once

#include "base/Clock.h"
#include "base/Config.h"
#include "engine/render/Renderer.h"
#include "game/actor/Actor.h"
#include "game/client/Launch.h"
#include "game/stage/GamePlay.h"
#include "game/ui/UIPanels.h"
#include "server/LocalServer.h"
#include "support/TempFolder.h"

#include <GLES3/gl3.h>

#include <chrono>

namespace Valdrenne::Bench {

template <class Function>
double Stopwatch(Function work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// The whole game with its server, off screen, signed in as a developer so that nothing has to be tapped.
class Session {
public:
    Session() : launch_({.DataDir = folder_.Path()}, Game::Launch::Display::Offscreen) {
        launch_.Window().SetWatched(false);
        Config::Current().Dev = true;
        server_.emplace(Server::ServerOptions::FromConfig(folder_.Path()));
        launch_.Start(Game::ServerAddress::Loopback(server_->Port()));
        StepAndDraw();
        SecondsToFirstFrame = std::chrono::duration<double>(std::chrono::steady_clock::now() - began_).count();
        AwaitNewHero();
        Game::UIPanels::Dev.Show(false);
    }

    void Step() {
        clock_.Advance(1.0 / 60.0);
        launch_.Runtime().RunFrame();
        if (Game::Actor* hero = Hero()) {
            hero->HP = hero->MaxHP = 1e6f;
        }
    }

    void StepAndDraw() {
        Step();
        Engine::GetService<Engine::Renderer>().DrawFrame();
        glFinish();
    }

    /// Gives the seconds of work up to the first picture, which leaves out the sequences' fixed waits.
    double AwaitNewHero() {
        constexpr int MostFrames = 6000;
        const Ref<Game::Actor> before = Hero();
        double seconds = 0.0;
        for (int frame = 0; !Hero() || Hero() == before; ++frame) {
            if (frame == MostFrames) {
                throw std::runtime_error("the stage did not start");
            }
            seconds += Stopwatch([this] { Step(); });
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return seconds + Stopwatch([this] { StepAndDraw(); });
    }

    /// Puts the hero there and lets the camera and the monsters arrive.
    void Visit(Vector3 place) {
        Hero()->Object()->SetPosition(place);
        for (int frame = 0; frame < 90; ++frame) {
            Step();
            Game::UIPanels::Tips.Show(false);
        }
    }

    static Game::Actor* Hero() { return Game::GamePlay::Instance ? Game::GamePlay::Instance->Hero.Get() : nullptr; }

    double SecondsToFirstFrame = 0.0;

private:
    std::chrono::steady_clock::time_point began_ = std::chrono::steady_clock::now();
    Testing::TempFolder folder_; ///< Removed after the game and the server have let go of it.
    ManualClock clock_;
    Game::Launch launch_;
    std::optional<Server::LocalServer> server_;
};

} // namespace Valdrenne::Bench
