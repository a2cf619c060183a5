#include "Figure.h"
#include "base/Files.h"
#include "base/Log.h"
#include "base/math/Extentions.h"
#include "engine/input/Input.h"
#include "engine/physics/CharacterController.h"
#include "engine/platform/Screen.h"
#include "engine/render/Renderer.h"
#include "frame/GlRecording.h"
#include "frame/Session.h"
#include "game/client/Client.h"
#include "game/stage/DoorEnd.h"
#include "game/stage/DungeonGenTile.h"
#include "game/stage/GamePlay.h"
#include "game/ui/UILoading.h"

#include <GLES3/gl3.h>
#include <unistd.h>

#include <fstream>

namespace Valdrenne::Bench {
namespace {

using namespace Game;

TableMap::Row LargestMap() {
    return std::ranges::max(Tables::Instance().TableMap.Datas(), {}, [](const TableMap::Row& row) {
        return std::filesystem::file_size(Files::AssetsFolder() / "Scene" / (row->Map + ".json"));
    });
}

double ResidentMegabytes() {
    double pages = 0.0;
    std::ifstream("/proc/self/statm") >> pages >> pages;
    return pages * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6;
}

/// The window's picture as RGBA bytes, read without disturbing what is bound.
std::vector<unsigned char> ReadWindow() {
    GLint framebuffer = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &framebuffer);
    std::vector<unsigned char> pixels(std::size_t{4} * Screen::Width() * Screen::Height());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glReadPixels(0, 0, Screen::Width(), Screen::Height(), GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(framebuffer));
    return pixels;
}

/// The share of pixels, in %, in which a channel differs by more than rounding.
double PercentUnlike(const std::vector<unsigned char>& a, const std::vector<unsigned char>& b) {
    constexpr int Rounding = 2;
    std::size_t unlike = 0;
    for (std::size_t i = 0; i < a.size(); i += 4) {
        for (std::size_t channel = i; channel < i + 4; ++channel) {
            if (std::abs(a[channel] - b[channel]) > Rounding) {
                ++unlike;
                break;
            }
        }
    }
    return 100.0 * static_cast<double>(unlike) / static_cast<double>(a.size() / 4);
}

struct Arrival {
    int Frames = 0;
    double Seconds = 0.0;
};

/// Whether the hero of a level that has come in walks: the loading screen is gone, he is not held, he has taken the
/// order of the key held down (which the game passes on only while the level is played), and it has moved him off the
/// place where he appeared.
class HeroWalks {
public:
    bool operator()() {
        const GamePlay* play = GamePlay::Instance;
        Actor* hero = Session::Hero();
        if (!hero || play == before_.Get() || UILoading::IsShow() || hero->IsStop) {
            return false;
        }
        const Vector3 place = XZ(hero->Pos());
        if (!appeared_ || hero != hero_.Get()) {
            hero_ = hero;
            appeared_ = place;
        }
        return hero->MoveSpeed > 0 && Distance(place, *appeared_) > 1e-3f;
    }

private:
    Ref<GamePlay> before_ = GamePlay::Instance;
    Ref<Actor> hero_;
    std::optional<Vector3> appeared_;
};

/// Brings the hero of the floor before up to its exit, lets him step in with a direction key held, as a player does,
/// and plays frames as the game's own loop does until the next floor's hero walks. The clock follows real time
/// throughout, so the sequence's waits last as long as they do for a player. The time counts from the end of the last
/// frame drawn before the exit to the end of the first that shows the new hero walking.
Arrival TakeTheExitTo(Session& game, const TableMap::Row& map) {
    constexpr int FramesBefore = 30; ///< Drawn at the exit first, so that what it shows is on the GPU already.
    constexpr double MostSeconds = 60;
    const Key walk = Key::Up;
    DoorEnd* exit = Scene::FindComponent<DoorEnd>();
    if (!exit) {
        throw std::runtime_error("the floor before " + map->Map + " has no exit");
    }
    exit->SetEnabled(false);
    game.Visit(exit->Object()->Position());
    for (int frame = 0; frame < FramesBefore; ++frame) {
        game.Play();
    }

    HeroWalks walks;
    Input& input = GetService<Input>();
    input.Feed(KeyEvent{.Key = walk, .Down = true});
    exit->SetEnabled(true);
    const auto start = std::chrono::steady_clock::now();
    Arrival arrival;
    while (!walks()) {
        if (std::chrono::steady_clock::now() - start > std::chrono::duration<double>(MostSeconds)) {
            throw std::runtime_error("the hero of " + map->Map + " did not walk");
        }
        game.Play();
        ++arrival.Frames;
    }
    arrival.Seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    input.Feed(KeyEvent{.Key = walk, .Down = false});
    game.StopPlaying();
    if (Client::Instance->CurMapData != map) {
        throw std::runtime_error("the exit did not lead to " + map->Map);
    }
    return arrival;
}

const Measurement BusiestView("frame", [](Report& report) {
    Log::SetConsoleLevel(Log::Level::Error);
    Session game;
    const TableMap::Row map = LargestMap();
    if (map->Level < 2) {
        throw std::runtime_error(map->Map + " is a first floor, which no exit leads to");
    }
    Client::Instance->LoadStage(map->ID, map->Level - 1, false);
    game.AwaitNewHero();
    const Arrival arrival = TakeTheExitTo(game, map);
    const std::string load = "loading " + map->Map + ", the largest map, from the exit before it, every frame drawn: ";
    report.Note(load + "frames until the hero walks", arrival.Frames, "");
    report.Note(load + "seconds until then", arrival.Seconds, "s");
    report.Note(load + "of those, the loading sequence's fixed waits", Client::SceneChangeWaitSeconds, "s");
    report.AtMost(load + "seconds beyond its fixed waits", arrival.Seconds - Client::SceneChangeWaitSeconds, 0.5);

    // The tour passes the exit, which would end the floor under it.
    for (DoorEnd* exit : Scene::FindComponents<DoorEnd>()) {
        exit->SetEnabled(false);
    }
    RenderStats most;
    Vector3 busiest;
    for (const DungeonGenTile* tile : Scene::FindComponents<DungeonGenTile>()) {
        game.Visit(tile->Object()->Position());
        // The first frame at a place may draw the scenery's shadows, which later ones keep.
        game.StepAndDraw();
        game.StepAndDraw();
        const RenderStats stats = GetService<Renderer>().Stats();
        busiest = stats.Triangles > most.Triangles ? tile->Object()->Position() : busiest;
        most = {std::max(most.DrawCalls, stats.DrawCalls), std::max(most.Triangles, stats.Triangles)};
    }
    const std::string there = map->Map + "'s busiest view, 1280x720, graphics level 2: ";
    report.AtMost(there + "draw calls", most.DrawCalls, 150);
    report.AtMost(there + "triangles", most.Triangles, 60'000);

    game.Visit(busiest);
    const auto wholeFrame = [&game] { game.StepAndDraw(); };
    const BatchTimes whole = TimeBatches(wholeFrame);
    // The baseline is the frame's own GL calls with nothing of the engine around them. To be sure that it draws the
    // same picture, the window is filled with another colour before the replay, and both pictures are compared.
    const GlRecording recording([] { GetService<Renderer>().DrawFrame(); });
    const std::vector<unsigned char> drawn = ReadWindow();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glClearColor(1, 0, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    recording.Replay();
    report.AtMost(there + "% of pixels in which the replay differs", PercentUnlike(drawn, ReadWindow()), 0.1);
    const auto replay = [&recording] {
        recording.Replay();
        glFinish();
    };
    // In turns, so that both sides meet the machine in the same states; each keeps its best.
    double wholeBest = whole.Best;
    double bare = SecondsPerCall(replay);
    for (int turn = 1; turn < 3; ++turn) {
        wholeBest = std::min(wholeBest, SecondsPerCall(wholeFrame));
        bare = std::min(bare, SecondsPerCall(replay));
    }
    report.AtMost(there + "a whole frame / replaying its GL calls alone (best batches)", wholeBest / bare, 1.5);
    report.Note(there + "whole frames a second, median batch", 1.0 / whole.Median, "(the aim is 60)");
    report.Note(there + "whole frames a second, best batch", 1.0 / whole.Best, "");

    // Other programs only ever add to a frame's time, so of several runs the steadiest is the game's own. On a busy
    // host the slow frames come in stretches of hundreds, as builds start and end, which a whole run can fall into.
    constexpr int Runs = 5;
    std::vector<double> ratios;
    for (int run = 0; run < Runs; ++run) {
        std::vector<double> frames(600);
        std::ranges::generate(frames, [&game] { return Stopwatch([&game] { game.StepAndDraw(); }); });
        std::ranges::sort(frames);
        ratios.push_back(frames[frames.size() * 99 / 100] / frames[frames.size() / 2]);
    }
    std::ranges::sort(ratios);
    report.AtMost(there + "the slowest 1 % of 600 frames / their median, steadiest of " + std::to_string(Runs) +
                      " runs",
                  ratios.front(), 2.0);
    report.Note(there + "the same, unsteadiest of the runs", ratios.back(), "");
    report.AtMost(there + "resident megabytes of this process, which ran the figures before it too",
                  ResidentMegabytes(), 400);
});

} // namespace
} // namespace Valdrenne::Bench
