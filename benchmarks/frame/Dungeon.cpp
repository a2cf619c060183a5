#include "Figure.h"
#include "base/Clock.h"
#include "base/Config.h"
#include "base/Files.h"
#include "base/Log.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/Renderer.h"
#include "frame/GlRecording.h"
#include "game/actor/Actor.h"
#include "game/client/Client.h"
#include "game/client/Launch.h"
#include "game/stage/DungeonGenTile.h"
#include "game/stage/GamePlay.h"
#include "game/ui/UIPanels.h"
#include "server/LocalServer.h"

#include <GLES3/gl3.h>
#include <unistd.h>

#include <chrono>
#include <fstream>

namespace Valdrenne::Bench {
namespace {

using namespace Game;

template <class Function>
double Stopwatch(Function work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// The whole game with its server, off screen, signed in as a developer so that nothing has to be tapped.
class Session {
public:
    Session() : launch_({.DataDir = folder_}, Launch::Display::Offscreen) {
        Config::Current().Dev = true;
        server_.emplace(Server::ServerOptions::FromConfig(folder_));
        launch_.Start(ServerAddress::Loopback(server_->Port()));
        AwaitNewHero();
        UIPanels::Dev.Show(false);
    }

    ~Session() { std::filesystem::remove_all(folder_); }

    void Step() {
        clock_.Advance(1.0 / 60.0);
        launch_.Runtime().RunFrame();
        if (Actor* hero = Hero()) {
            hero->HP = hero->MaxHP = 1e6f;
        }
    }

    void StepAndDraw() {
        Step();
        GetService<Renderer>().DrawFrame();
        glFinish();
    }

    /// Gives the seconds of work that it took, which leaves out the sequences' fixed waits.
    double AwaitNewHero() {
        constexpr int MostFrames = 6000;
        const Ref<Actor> before = Hero();
        double seconds = 0.0;
        for (int frame = 0; !Hero() || Hero() == before; ++frame) {
            if (frame == MostFrames) {
                throw std::runtime_error("the stage did not start");
            }
            seconds += Stopwatch([this] { Step(); });
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return seconds;
    }

    /// Puts the hero there and lets the camera and the monsters arrive.
    void Visit(Vector3 place) {
        Hero()->Object()->SetPosition(place);
        for (int frame = 0; frame < 90; ++frame) {
            Step();
            UIPanels::Tips.Show(false);
        }
    }

    static Actor* Hero() { return GamePlay::Instance ? GamePlay::Instance->Hero.Get() : nullptr; }

private:
    std::filesystem::path folder_ =
        std::filesystem::temp_directory_path() / ("valdrenne-bench-" + std::to_string(getpid()));
    ManualClock clock_;
    Launch launch_;
    std::optional<Server::LocalServer> server_;
};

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

const Measurement BusiestView("frame", [](Report& report) {
    Log::SetConsoleLevel(Log::Level::Error);
    Session game;
    const TableMap::Row map = LargestMap();
    Client::Instance->LoadStage(map->ID, map->Level, false);
    report.AtMost("seconds of work to load " + map->Map + ", the largest map", game.AwaitNewHero(), 0.5);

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
    report.AtMost("draw calls in its busiest view", most.DrawCalls, 150);
    report.AtMost("triangles in its busiest view", most.Triangles, 60'000);

    game.Visit(busiest);
    const double whole = SecondsPerCall([&game] { game.StepAndDraw(); });
    const GlRecording recording([] { GetService<Renderer>().DrawFrame(); });
    const double bare = SecondsPerCall([&recording] {
        recording.Replay();
        glFinish();
    });
    report.AtMost("whole frame there / the same drawing on bare GL", whole / bare, 1.5);
    report.Note("whole frame there, 1280x720, graphics level 2", 1.0 / whole, "frames a second (the aim is 60)");

    std::vector<double> frames(600);
    std::ranges::generate(frames, [&game] { return Stopwatch([&game] { game.StepAndDraw(); }); });
    std::ranges::sort(frames);
    report.AtMost("99th percentile of those frames / their median",
                  frames[frames.size() * 99 / 100] / frames[frames.size() / 2], 2.0);
    report.AtMost("resident megabytes", ResidentMegabytes(), 400);
});

} // namespace
} // namespace Valdrenne::Bench
