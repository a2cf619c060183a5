#include "Figure.h"
#include "base/Log.h"
#include "engine/ui/ScrollView.h"
#include "frame/Session.h"
#include "game/client/Client.h"
#include "game/ui/GamePage.h"
#include "game/ui/pages/UIInven.h"

namespace Valdrenne::Bench {
namespace {

using namespace Game;

void Settle(Session& game, int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        game.Step();
    }
}

struct Scrolling {
    double Seconds = 0.0;
    std::size_t Rows = 0; ///< That the page lists.
};

/// Gives the player that many items, shows them on the inventory page and times drawn frames that scroll it.
Scrolling ScrollingFrameSeconds(Session& game, int itemCount) {
    static int lastUID = 1000; // Above those of the account's own items.
    const TableItem::Rows equipment =
        Tables::Instance().TableItem.FindAll([](const TableItem::Data& kind) { return kind.Level > 0; });
    std::vector<ItemData>& items = Client::Instance->GameData.Items;
    items.resize(std::min<std::size_t>(items.size(), itemCount));
    while (std::ssize(items) < itemCount) {
        const int id = equipment[items.size() % equipment.size()]->ID;
        items.push_back({.UID = ++lastUID, .ID = id, .Count = 1, .Level = 1, .New = 0});
    }
    GamePage::Instance().ChangePage(GamePageID::Inven);
    Settle(game, 60);

    const std::size_t rows = UIListItem::GetList(UIPanels::Inven.GetComponent<UIInven>()->ItemList).size();
    ScrollView& view = *UIPanels::Inven.Obj->GetComponentInChildren<ScrollView>();
    int frame = 0;
    const double seconds = SecondsPerCall([&] {
        view.SetOffset({0, static_cast<float>(++frame % 200) * 30});
        game.StepAndDraw();
    });
    GamePage::Instance().BackPage();
    Settle(game, 60);
    return {seconds, rows};
}

const Measurement Inventory("frame", [](Report& report) {
    Log::SetConsoleLevel(Log::Level::Error);
    Session game;
    Client::Instance->LoadLobby(false);
    Settle(game, 300);
    // In turns, so that both sides meet the machine in the same states, warm or busy; each keeps its best.
    Scrolling few{.Seconds = std::numeric_limits<double>::infinity()};
    Scrolling many = few;
    for (int turn = 0; turn < 2; ++turn) {
        few = std::ranges::min(few, ScrollingFrameSeconds(game, 20), {}, &Scrolling::Seconds);
        many = std::ranges::min(many, ScrollingFrameSeconds(game, 500), {}, &Scrolling::Seconds);
    }
    report.AtLeast("inventory page of the game: rows that it lists for 500 items", static_cast<double>(many.Rows), 500);
    report.Note("inventory page of the game: a whole frame, drawn, scrolling 500 items", many.Seconds * 1e3, "ms");
    report.AtMost("inventory page of the game: that frame with 500 items / the same with 20",
                  many.Seconds / few.Seconds, 2);
});

} // namespace
} // namespace Valdrenne::Bench
