#include "Figure.h"
#include "base/Files.h"
#include "base/Format.h"
#include "base/Log.h"
#include "base/math/Extentions.h"
#include "engine/input/Input.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/CharacterController.h"
#include "engine/platform/Screen.h"
#include "engine/render/Renderer.h"
#include "frame/GlRecording.h"
#include "frame/Session.h"
#include "game/camera/GameCamera.h"
#include "game/client/Client.h"
#include "game/stage/DoorEnd.h"
#include "game/stage/DungeonGenTile.h"
#include "game/stage/GamePlay.h"
#include "game/stage/StartPoint.h"
#include "game/ui/UILoading.h"

#include <GLES3/gl3.h>
#include <unistd.h>

#include <fstream>
#include <numeric>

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

/// The first stretch of the floor's navigation path from where the hero appears towards its exit.
struct Route {
    std::vector<Vector3> Corners;
    double Metres = 0.0;
};

Route RouteTowardsExit(double metres) {
    const StartPoint* start = StartPoint::Get(0);
    const DoorEnd* exit = Scene::FindComponent<DoorEnd>();
    if (!start || !exit) {
        throw std::runtime_error("the floor has no start or no exit");
    }
    const NavPath path = Navigation::FindPath(start->Object()->Position(), exit->Object()->Position());
    if (path.Status != NavPathStatus::Complete || path.Corners.size() < 2) {
        throw std::runtime_error("no path leads from the floor's start to its exit");
    }
    Route route{.Corners = {path.Corners.front()}};
    for (std::size_t corner = 1; corner < path.Corners.size() && route.Metres < metres; ++corner) {
        const Vector3 from = path.Corners[corner - 1];
        const double length = Distance(XZ(path.Corners[corner]), XZ(from));
        if (length < 1e-3) {
            continue;
        }
        const double taken = std::min(length, metres - route.Metres);
        route.Corners.push_back(Lerp(from, path.Corners[corner], static_cast<float>(taken / length)));
        route.Metres += taken;
    }
    if (route.Metres < metres) {
        throw std::runtime_error("the way from the floor's start to its exit is shorter than the walk");
    }
    return route;
}

/// Kills every monster on the floor, as a player who has fought through it would have, and plays on until their
/// bodies have gone and their rooms have opened, so that every walk meets the same floor.
void ClearTheFloor(Session& game) {
    constexpr int SettleFrames = 600; ///< 10 s: the bodies sink for 3.
    for (Actor* actor : Scene::FindComponents<Actor>()) {
        if (actor->Team == Hitable::TeamMonster && !actor->IsDead()) {
            actor->Die();
        }
    }
    for (int frame = 0; frame < SettleFrames; ++frame) {
        game.Step();
    }
    const auto alive = [](const Actor* actor) { return actor->Team == Hitable::TeamMonster && !actor->IsDead(); };
    if (std::ranges::any_of(Scene::FindComponents<Actor>(), alive)) {
        throw std::runtime_error("monsters came back to the cleared floor");
    }
}

/// The direction of the left stick that moves the hero towards `goal`, with the camera as it stands.
Vector2 StickTowards(Vector3 goal) {
    const Camera* camera = GameCamera::Camera();
    const Vector3 towards = XZN(goal - Session::Hero()->Pos());
    if (!camera) {
        return Vector2::Zero;
    }
    const Vector3 forward = XZN(camera->Object()->Forward());
    return {Dot(towards, Cross(Vector3::Up, forward)), Dot(towards, forward)};
}

/// Puts the hero at the route's start, then plays frames as the game's own loop does while the left stick of a pad
/// steers him along the route, as a player would, until he stands at its end. Gives each frame's seconds: from the
/// end of one frame drawn to the end of the next, which is what the player sees between two pictures.
std::vector<double> WalkTheRoute(Session& game, const Route& route) {
    constexpr float Reached = 0.6f;    ///< Metres from a corner at which the stick turns to the next.
    constexpr double StuckSeconds = 5; ///< Without a metre's progress in that time, the walk has failed.
    constexpr int Pad = 0;
    Input& input = GetService<Input>();
    // The pad comes first, so that the interface has turned to it before the walk begins.
    input.Feed(PadConnectionEvent{.Pad = Pad, .Connected = true});
    game.Visit(route.Corners.front());
    game.StopPlaying();
    game.Play();
    auto last = std::chrono::steady_clock::now();
    auto progressed = last;
    Vector3 progressFrom = XZ(Session::Hero()->Pos());
    std::vector<double> frames;
    for (std::size_t corner = 1; corner < route.Corners.size();) {
        const Vector3 here = XZ(Session::Hero()->Pos());
        if (Distance(here, XZ(route.Corners[corner])) < Reached) {
            ++corner;
            continue;
        }
        input.Feed(PadStickEvent{.Pad = Pad, .Stick = PadStick::Left, .Value = StickTowards(route.Corners[corner])});
        game.Play();
        const auto now = std::chrono::steady_clock::now();
        frames.push_back(std::chrono::duration<double>(now - last).count());
        last = now;
        if (Distance(here, progressFrom) > 1.0f) {
            progressFrom = here;
            progressed = now;
        } else if (now - progressed > std::chrono::duration<double>(StuckSeconds)) {
            throw std::runtime_error(
                Format("the hero stopped at {0:0.0}, {1:0.0} on his way to the exit", here.x, here.z));
        }
    }
    input.Feed(PadStickEvent{.Pad = Pad, .Stick = PadStick::Left, .Value = Vector2::Zero});
    input.Feed(PadConnectionEvent{.Pad = Pad, .Connected = false});
    game.Play();
    game.StopPlaying();
    return frames;
}

/// Walks of the hero through the floor, cleared of monsters.
void MeasureWalks(Report& report, Session& game, const TableMap::Row& map) {
    // A player's frames: on the real clock, as the game's own loop runs them, while the hero walks through the floor.
    // Each walk takes the same way from the same place, and the limit looks at the middle walk, since a busy host
    // slows a whole walk at times.
    ClearTheFloor(game);
    constexpr int Walks = 5;
    constexpr double WalkMetres = 100; ///< About 20 s of walking: past several rooms, and five walks in two minutes.
    const Route route = RouteTowardsExit(WalkMetres);
    std::vector<double> ratios;
    std::vector<double> rates;
    for (int walk = 0; walk < Walks; ++walk) {
        std::vector<double> frames = WalkTheRoute(game, route);
        rates.push_back(static_cast<double>(frames.size()) / std::accumulate(frames.begin(), frames.end(), 0.0));
        std::ranges::sort(frames);
        ratios.push_back(frames[frames.size() * 99 / 100] / frames[frames.size() / 2]);
    }
    std::ranges::sort(ratios);
    const std::string walks =
        map->Map + ", the hero walking the first " + std::to_string(static_cast<int>(std::lround(route.Metres))) +
        " m from its start towards its exit, the floor cleared of monsters, real clock, every frame drawn, " +
        std::to_string(Walks) + " walks: ";
    report.Note(walks + "frames a second, median walk", Median(rates), "(the aim is 60)");
    report.AtMost(walks + "the slowest 1 % of a walk's frames / its median frame, median walk", Median(ratios), 2.0);
    report.Note(walks + "the same, worst walk", ratios.back(), "");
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

    // The tour and the walks pass the exit, which would end the floor under it.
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

    MeasureWalks(report, game, map);
    report.AtMost(there + "resident megabytes of this process, which ran the figures before it too",
                  ResidentMegabytes(), 400);
});

} // namespace
} // namespace Valdrenne::Bench
