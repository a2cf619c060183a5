#pragma once

#include "base/Clock.h"
#include "base/Config.h"
#include "engine/platform/Application.h"
#include "engine/platform/FrameLimiter.h"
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
        AwaitNewHero();
        Game::UIPanels::Dev.Show(false);
    }

    /// A frame of a 60th of a second on the virtual clock, undrawn.
    void Step() { Run(1.0 / 60.0); }

    /// The same, drawn, and waited for until the picture is done.
    void StepAndDraw() {
        Step();
        Draw();
    }

    /// A frame as the game's own loop runs it: it sleeps as far as the target frame rate asks, the clock moves on by
    /// the real time since the last such frame, and the frame is drawn and waited for.
    void Play() {
        if (played_) {
            limiter_.Wait(Engine::Application::TargetFrameRate());
        }
        const auto now = std::chrono::steady_clock::now();
        Run(played_ ? std::chrono::duration<double>(now - *played_).count() : 1.0 / 60.0);
        played_ = now;
        Draw();
    }

    /// Runs undrawn frames until a hero other than the present one is in play.
    void AwaitNewHero() {
        constexpr int MostFrames = 6000;
        const Ref<Game::Actor> before = Hero();
        for (int frame = 0; !Hero() || Hero() == before; ++frame) {
            if (frame == MostFrames) {
                throw std::runtime_error("the stage did not start");
            }
            Step();
            std::this_thread::sleep_for(std::chrono::microseconds(200)); // For the server's thread, on a busy host.
        }
    }

    /// Ends a run of `Play`, so that the next one does not count the time between.
    void StopPlaying() { played_.reset(); }

    /// Puts the hero there and lets the camera and the monsters arrive.
    void Visit(Vector3 place) {
        Hero()->Object()->SetPosition(place);
        for (int frame = 0; frame < 90; ++frame) {
            Step();
            Game::UIPanels::Tips.Show(false);
        }
    }

    static Game::Actor* Hero() { return Game::GamePlay::Instance ? Game::GamePlay::Instance->Hero.Get() : nullptr; }

private:
    void Run(double seconds) {
        clock_.Advance(seconds);
        launch_.Runtime().RunFrame();
        if (Game::Actor* hero = Hero()) {
            hero->HP = hero->MaxHP = 1e6f;
        }
    }

    static void Draw() {
        Engine::GetService<Engine::Renderer>().DrawFrame();
        glFinish();
    }

    Testing::TempFolder folder_; ///< Removed after the game and the server have let go of it.
    ManualClock clock_;
    Game::Launch launch_;
    std::optional<Server::LocalServer> server_;
    std::optional<std::chrono::steady_clock::time_point> played_; ///< When the last `Play` began.
    Engine::FrameLimiter limiter_;
};

} // namespace Valdrenne::Bench
