#include "Figure.h"
#include "base/Log.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSystem.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/platform/FrameLimiter.h"
#include "engine/platform/Screen.h"
#include "engine/ui/AnchoredRect.h"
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

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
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

/// How much a picture stands out from its backdrop over a rectangle.
struct Ink {
    /// The sum of each pixel's largest channel difference from the backdrop, in levels of 255. A sum, not a mean, so
    /// that a rectangle that grows as its picture scales up adds only backdrop.
    double Levels = 0.0;
    double Pixels = 0.0; ///< In the rectangle.
};

/// The ink of the title's logo, the emblem that the title sequence fades in first, in the picture just drawn; none
/// while its panel is not up. It reads the window's back buffer, so it runs after a frame's drawing and before the
/// frame is presented, and its reading counts in the frame's time.
std::optional<Ink> LogoInk() {
    if (!Game::UIPanels::CI.IsShow()) {
        return std::nullopt;
    }
    SceneObject* emblem = Game::UIPanels::CI.GetGameObject("Mark/Emblem");
    auto* rect = emblem ? emblem->GetComponent<AnchoredRect>() : nullptr;
    if (!rect) {
        return std::nullopt;
    }
    constexpr int Margin = 4; ///< Of backdrop around the rectangle; its lower left pixel stands for the backdrop.
    const Rect bounds = rect->ScreenRect();
    const int left = std::max(0, static_cast<int>(std::floor(bounds.x)) - Margin);
    const int bottom = std::max(0, static_cast<int>(std::floor(bounds.y)) - Margin);
    const int width = std::min(Screen::Width(), static_cast<int>(std::ceil(bounds.Max().x)) + Margin) - left;
    const int height = std::min(Screen::Height(), static_cast<int>(std::ceil(bounds.Max().y)) + Margin) - bottom;
    if (width <= 0 || height <= 0) {
        return std::nullopt;
    }
    std::vector<unsigned char> pixels(std::size_t{4} * width * height);
    GLint framebuffer = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glReadPixels(left, bottom, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(framebuffer));
    Ink ink{.Pixels = bounds.width * bounds.height};
    for (std::size_t pixel = 0; pixel < pixels.size(); pixel += 4) {
        int most = 0;
        for (std::size_t channel = 0; channel < 3; ++channel) {
            most = std::max(most, std::abs(pixels[pixel + channel] - pixels[channel]));
        }
        ink.Levels += most;
    }
    return ink;
}

struct Frame {
    Clock::time_point Drawn;
    std::optional<Ink> Logo;
};

/// The end of the first frame that shows the title's logo at half its strength or more, judged on the frames'
/// pictures: with half the ink that it has at its fullest. None when it never stood out from the backdrop.
std::optional<Clock::time_point> LogoShown(const std::vector<Frame>& frames) {
    constexpr double LeastMeanLevels = 8; ///< Over the logo's rectangle at its fullest, of 255.
    const auto levels = [](const Frame& frame) { return frame.Logo ? frame.Logo->Levels : 0.0; };
    const auto fullest = std::ranges::max_element(frames, {}, levels);
    if (fullest == frames.end() || !fullest->Logo || fullest->Logo->Levels < LeastMeanLevels * fullest->Logo->Pixels) {
        return std::nullopt;
    }
    return std::ranges::find_if(frames, [&](const Frame& frame) { return levels(frame) >= levels(*fullest) / 2; })
        ->Drawn;
}

/// In a new process: the game's own start (see `HasDisplay`), as a new guest with no settings on a data folder of its
/// own, and its main loop with every frame drawn. Between frames it taps the title's sign-in button through the input,
/// as a finger would, until a tap is taken. Writes the steady clock's nanoseconds at the end of the first frame drawn,
/// of the first that shows the title's logo (see `LogoShown`), and of the frame that took the tap, which is when the
/// sign-in panel has gone.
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
    std::vector<Frame> frames;
    std::optional<Vector2> pressed;
    bool released = false;
    while (!Application::IsQuitting()) {
        launch.Window().PumpEvents(input);
        launch.Runtime().RunFrame();
        const std::optional<Ink> ink = LogoInk();
        launch.Window().Present();
        glFinish();
        frames.push_back({Clock::now(), ink});
        const Clock::time_point drawn = frames.back().Drawn;
        if (std::exchange(released, false) && !Game::UIPanels::LoginPopup.IsShow()) {
            const std::optional<Clock::time_point> logo = LogoShown(frames);
            if (!logo) {
                std::fputs("the title's logo never stood out from its backdrop\n", stderr);
                return 1;
            }
            std::string times;
            for (const Clock::time_point moment : {frames.front().Drawn, *logo, drawn}) {
                times += std::to_string(Nanoseconds(moment)) + " ";
            }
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
        if (drawn - frames.front().Drawn > std::chrono::duration<double>(MostSeconds)) {
            return 1;
        }
        limiter.Wait(Application::TargetFrameRate());
    }
    return 1;
}

const ChildProgram Child("launch", LaunchAndSignIn);

/// Each launch is a new process, so that nothing is warm but what the system itself keeps between programs.
const Measurement Launch("frame", [](Report& report) {
    std::vector<double> firstFrame;
    std::vector<double> logo;
    std::vector<double> signIn;
    for (int launch = 0; launch < Launches; ++launch) {
        const ChildRun run = RunChild("launch");
        std::istringstream times(run.Output);
        std::int64_t drawn = 0;
        std::int64_t shown = 0;
        std::int64_t tapped = 0;
        if (!(times >> drawn >> shown >> tapped)) {
            throw std::runtime_error("the launch reported nothing");
        }
        firstFrame.push_back(SecondsBetween(run.Started, drawn));
        logo.push_back(SecondsBetween(run.Started, shown));
        signIn.push_back(SecondsBetween(run.Started, tapped));
    }
    const std::string median = std::string("launch in a new process, ") +
                               (HasDisplay() ? "in a window" : "drawn offscreen, speakers open") + ", median of " +
                               std::to_string(Launches) + ": ";
    report.AtMost(median + "seconds from exec to the first frame that shows the title's logo, half faded in",
                  Median(logo), 1.0);
    report.Note(median + "seconds from exec to the first frame drawn, which is still blank", Median(firstFrame), "s");
    report.Note(median + "seconds from exec until the title's sign-in button takes a tap", Median(signIn), "s");
    report.Note(median + "of those, the title's fixed wait on the logo", Game::Client::LogoSeconds, "s");
});

} // namespace
} // namespace Valdrenne::Bench
