#include "Figure.h"
#include "base/Log.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSystem.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/platform/FrameLimiter.h"
#include "game/client/Client.h"
#include "game/client/Launch.h"
#include "game/ui/UIPanels.h"
#include "playtest/GameHooks.h"
#include "playtest/Interface.h"
#include "playtest/ObjectPath.h"
#include "playtest/Script.h"
#include "server/LocalServer.h"
#include "support/TempFolder.h"

#include <GLES3/gl3.h>
#include <unistd.h>

#include <cstdlib>
#include <sstream>

namespace Valdrenne::Bench {
namespace {

using namespace Engine;
using Clock = std::chrono::steady_clock;

constexpr int Launches = 5;
constexpr double MostSeconds = 60;
constexpr int Finger = 0;

/// A player's start opens a window and the speakers. Where there is no display, the window is drawn offscreen, and
/// the speakers are opened all the same, so that only the window system's part of the work is left out.
bool HasDisplay() {
    return std::getenv("DISPLAY") != nullptr || std::getenv("WAYLAND_DISPLAY") != nullptr;
}

std::int64_t Nanoseconds(Clock::time_point moment) {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(moment.time_since_epoch()).count();
}

double SecondsBetween(Clock::time_point from, std::int64_t nanoseconds) {
    return static_cast<double>(nanoseconds - Nanoseconds(from)) / 1e9;
}

/// In a new process: the game's own start (see `HasDisplay`), as a new guest with no settings on a data folder of its
/// own, and its main loop with every frame drawn. Between frames it taps the title's sign-in button through the input,
/// as a finger would, until a tap is taken. Writes the steady clock's nanoseconds at the end of the first frame drawn
/// and at the end of the frame that took the tap, which is when the sign-in panel has gone.
int LaunchAndSignIn() {
    Log::SetConsoleLevel(Log::Level::Error);
    const Testing::TempFolder folder;
    const Game::LaunchOptions options{.DataDir = folder.Path()};
    Game::Launch launch(options, HasDisplay() ? Game::Launch::Display::Window : Game::Launch::Display::Offscreen);
    if (!HasDisplay()) {
        GetService<AudioSystem>().Connect(AudioDevice::OpenSpeakers());
    }
    std::optional<Server::LocalServer> server;
    if (options.NeedsLocalServer()) {
        server.emplace(Server::ServerOptions::FromConfig(Application::DataFolder()));
    }
    launch.Start(server ? Game::ServerAddress::Loopback(server->Port()) : options.Server);

    const Playtest::GameHooks hooks = Playtest::GameHooks::ForGame();
    const Playtest::ObjectPath button("LoginPopup/Login");
    Input& input = GetService<Input>();
    FrameLimiter limiter;
    std::optional<Clock::time_point> firstFrame;
    std::optional<Vector2> pressed;
    bool released = false;
    while (!Application::IsQuitting()) {
        launch.Window().PumpEvents(input);
        launch.Runtime().RunFrame();
        launch.Window().Present();
        glFinish();
        const Clock::time_point drawn = Clock::now();
        firstFrame = firstFrame.value_or(drawn);
        if (std::exchange(released, false) && !Game::UIPanels::LoginPopup.IsShow()) {
            const std::string times =
                std::to_string(Nanoseconds(*firstFrame)) + " " + std::to_string(Nanoseconds(drawn));
            return write(ChildPipe, times.data(), times.size()) == std::ssize(times) ? 0 : 1;
        }
        if (pressed) {
            input.Feed(PointerEvent{Finger, PointerPhase::Up, *std::exchange(pressed, std::nullopt)});
            released = true;
        } else if (SceneObject* object = button.Find(hooks.IsPanel)) {
            try {
                pressed = Playtest::Interface::TouchPoint(*object);
                input.Feed(PointerEvent{Finger, PointerPhase::Down, *pressed});
            } catch (const Playtest::Failure&) {
                // Something else lies over the button, as yet.
            }
        }
        if (drawn - *firstFrame > std::chrono::duration<double>(MostSeconds)) {
            return 1;
        }
        limiter.Wait(Application::TargetFrameRate());
    }
    return 1;
}

const ChildProgram Child("launch", LaunchAndSignIn);

double Median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

/// Each launch is a new process, so that nothing is warm but what the system itself keeps between programs.
const Measurement Launch("frame", [](Report& report) {
    std::vector<double> firstFrame;
    std::vector<double> signIn;
    for (int launch = 0; launch < Launches; ++launch) {
        const ChildRun run = RunChild("launch");
        std::istringstream times(run.Output);
        std::int64_t drawn = 0;
        std::int64_t tapped = 0;
        if (!(times >> drawn >> tapped)) {
            throw std::runtime_error("the launch reported nothing");
        }
        firstFrame.push_back(SecondsBetween(run.Started, drawn));
        signIn.push_back(SecondsBetween(run.Started, tapped));
    }
    const std::string median = std::string("launch in a new process, ") +
                               (HasDisplay() ? "in a window" : "drawn offscreen, speakers open") + ", median of " +
                               std::to_string(Launches) + ": ";
    report.AtMost(median + "seconds from exec to the first frame drawn", Median(firstFrame), 1.0);
    report.Note(median + "seconds from exec until the title's sign-in button takes a tap", Median(signIn), "s");
    report.Note(median + "of those, the title's fixed wait on the logo", Game::Client::LogoSeconds, "s");
});

} // namespace
} // namespace Valdrenne::Bench
