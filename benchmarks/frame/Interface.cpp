#include "Figure.h"
#include "base/Files.h"
#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ScrollView.h"

#include <GLES3/gl3.h>

#include <limits>

namespace Valdrenne::Bench {
namespace {

using namespace Engine;

constexpr std::string_view Page = R"({"Components": {"Canvas": {}, "Image": {"Color": "#171B23"}}, "Children": [
    {"Components": {"AnchoredRect": {"Size": [560, 400]}, "ScrollView": {}}, "Children": [
        {"Name": "List", "Components": {"AnchoredRect": {"Anchor": "TopRow", "Fit": "Height"},
                                        "GridLayout": {"CellSize": 120, "Spacing": 8}}}]}]})";

constexpr std::string_view Item = R"({"Components": {"Image": {"Radius": 6, "Outline": 1}}, "Children": [
    {"Components": {"AnchoredRect": {"Margin": 8}}, "Children": [
        {"Components": {"Image": {"Radius": 4}}},
        {"Components": {"Label": {"Text": "Ember Blade", "Align": "Bottom", "Size": 16}}},
        {"Components": {"Label": {"Text": "+3", "Align": "TopRight", "Outline": 1}}}]},
    {"Active": false, "Components": {"Image": {}}, "Children": [{"Components": {"Label": {"Text": "Lv 10"}}}]},
    {"Active": false, "Components": {"Image": {}}},
    {"Active": false, "Components": {"Image": {}}}]})";

SceneObject* ShowPage(int itemCount) {
    Scene::Clear();
    SceneObject* page = Instantiate(Template(Json::Parse(Page), "Page").Root());
    const Template item(Json::Parse(Item), "Item");
    for (int i = 0; i < itemCount; ++i) {
        Instantiate(item.Root(), page->FindInTree("List"));
    }
    return page;
}

/// A frame drawn once and waited for until the picture is done. Reading the picture back, as this once did, would add
/// the same copy of the whole window to both sides of the ratio and so hide what the items cost.
double ScrollingFrameSeconds(Runtime& runtime, int itemCount) {
    ScrollView& view = *ShowPage(itemCount)->GetComponentInChildren<ScrollView>();
    int frame = 0;
    return SecondsPerCall([&] {
        view.SetOffset({0, static_cast<float>(++frame % 200)});
        runtime.RunFrame();
        GetService<Renderer>().DrawFrame();
        glFinish();
    });
}

const Measurement Scrolling("frame", [](Report& report) {
    Window window({.Size = Screen::DefaultSize, .Offscreen = true});
    window.SetWatched(false); // Drawn by the measured call alone.
    Runtime runtime;
    Assets::MountFolder(Files::AssetsFolder());
    // In turns, so that both sides meet the machine in the same states, warm or busy; each keeps its best.
    double few = std::numeric_limits<double>::infinity();
    double many = few;
    for (int turn = 0; turn < 2; ++turn) {
        few = std::min(few, ScrollingFrameSeconds(runtime, 20));
        many = std::min(many, ScrollingFrameSeconds(runtime, 500));
    }
    report.Note("interface toolkit alone: a frame drawn while scrolling a grid of 500 items", many * 1e3, "ms");
    report.AtMost("interface toolkit alone: that frame with 500 items / the same with 20", many / few, 2);
});

const Measurement Resting("frame", [](Report& report) {
    Runtime runtime;
    ShowPage(500);
    report.Note("interface toolkit alone: an undrawn frame with 500 items at rest",
                SecondsPerCall([&] { runtime.RunFrame(); }) * 1e6, "us");
});

} // namespace
} // namespace Valdrenne::Bench
