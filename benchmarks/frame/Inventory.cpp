#include "Figure.h"
#include "base/Log.h"
#include "engine/ui/ScrollView.h"
#include "frame/Session.h"
#include "game/client/Client.h"
#include "game/ui/GamePage.h"

namespace Valdrenne::Bench {
namespace {

using namespace Game;

void Settle(Session& game, int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        game.Step();
    }
}

double ScrollingFrameSeconds(Session& game, int itemCount) {
    const TableItem::Rows equipment =
        Tables::Instance().TableItem.FindAll([](const TableItem::Data& kind) { return kind.Level > 0; });
    std::vector<ItemData>& items = Client::Instance->GameData.Items;
    while (std::ssize(items) < itemCount) {
        const int id = equipment[items.size() % equipment.size()]->ID;
        items.push_back({.UID = static_cast<int>(items.size()) + 1000, .ID = id, .Count = 1, .Level = 1, .New = 0});
    }
    GamePage::Instance().ChangePage(GamePageID::Inven);
    Settle(game, 60);

    ScrollView& view = *UIPanels::Inven.Obj->GetComponentInChildren<ScrollView>();
    int frame = 0;
    const double seconds = SecondsPerCall([&] {
        view.SetOffset({0, static_cast<float>(++frame % 200) * 30});
        game.StepAndDraw();
    });
    GamePage::Instance().BackPage();
    Settle(game, 60);
    return seconds;
}

const Measurement Inventory("frame", [](Report& report) {
    Log::SetConsoleLevel(Log::Level::Error);
    Session game;
    Client::Instance->LoadLobby(false);
    Settle(game, 300);
    const double few = ScrollingFrameSeconds(game, 20);
    const double many = ScrollingFrameSeconds(game, 500);
    report.Note("inventory page: a whole frame scrolling 500 items", many * 1e3, "ms");
    report.AtMost("inventory page: scrolling 500 items / 20 items", many / few, 2);
});

} // namespace
} // namespace Valdrenne::Bench
