#include "Figure.h"
#include "base/Files.h"
#include "base/Log.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/Renderer.h"
#include "frame/GlRecording.h"
#include "frame/Session.h"
#include "game/client/Client.h"
#include "game/stage/DoorEnd.h"
#include "game/stage/DungeonGenTile.h"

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

const Measurement BusiestView("frame", [](Report& report) {
    Log::SetConsoleLevel(Log::Level::Error);
    Session game;
    report.AtMost("seconds from launch to the first frame", game.SecondsToFirstFrame, 1.0);
    const TableMap::Row map = LargestMap();
    Client::Instance->LoadStage(map->ID, map->Level, false);
    report.AtMost("seconds of work to load " + map->Map + ", the largest map", game.AwaitNewHero(), 0.5);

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
