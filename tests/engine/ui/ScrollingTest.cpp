/*
 * Moves the scroll view, the list and the paged view with drags, wheel turns and calls, and checks
 * where they come to rest. Drags with the default pause before the release stop where they end,
 * while a pause of 0 frames leaves speed for a fling. Frames have to run before a check, as
 * movement can go on after the finger is lifted.
 */
#include "engine/ui/ListView.h"
#include "engine/ui/PagedView.h"
#include "engine/ui/UiTest.h"

namespace Valdrenne::Engine {
namespace {

using testing::ElementsAre;
using Testing::IsRect;
using testing::Pair;
using ScrollingTest = Testing::UiTest;

constexpr Vector2 Middle{640, 360};

struct Number final : ListData {
    explicit Number(int value) : Value(value) {}
    int Value;
};

struct NumberRow final : ListRow {
    // The cast is unchecked and relies on the list holding Number entries alone.
    void UpdateData(const std::shared_ptr<ListData>& data) override { Value = static_cast<Number&>(*data).Value; }
    int Value = -1;
};

TEST_F(ScrollingTest, ContentIsDraggedFlungAndWheeledWithinItsEndsWhilePaused) {
    // Stops game time, so the view has to move on time that ignores the scale.
    GameTime::SetScale(0);
    Show(R"({"Name": "View", "Components": {"AnchoredRect": {"Size": 400}, "ScrollView": {}}, "Children": [
        {"Name": "Content", "Components": {"AnchoredRect": {"Anchor": "TopRow", "Size": [0, 2000]}}}]})");
    ScrollView& view = Get<ScrollView>("View");
    const auto settled = [&] {
        RunSeconds(3);
        return view.Offset().y;
    };
    Drag(Middle, {50, 100});
    EXPECT_NEAR(settled(), 100, 0.1);
    EXPECT_EQ(view.Offset().x, 0);
    Feed(WheelEvent{{0, -2}, Middle});
    EXPECT_NEAR(settled(), 300, 0.1);
    Drag(Middle, {0, 100}, 0);
    EXPECT_GT(settled(), 600);

    Drag(Middle, {0, 3000}, 0);
    // The end is at 2000 - 400 = 1600. The fling passes it for a moment, then springs back.
    // Content of 300 is shorter than the view and returns to 0.
    EXPECT_GT(view.Offset().y, 1600);
    EXPECT_NEAR(settled(), 1600, 0.1);
    RectOf("Content").SetSize({0, 300});
    EXPECT_NEAR(settled(), 0, 0.1);
}

TEST_F(ScrollingTest, AListHasRowsOnlyForTheEntriesInView) {
    RegisterComponent<NumberRow>();
    Show(R"({"Name": "List", "Components": {"AnchoredRect": {"Anchor": "BottomLeft", "Size": 300},
                                            "ListView": {"RowTemplate": "Row", "Spacing": 10}}, "Children": [
        {"Name": "Row", "Components": {"AnchoredRect": {"Size": [0, 90]}, "NumberRow": {}}}]})");
    ListView& list = Get<ListView>("List");
    std::vector<bool> ends;
    list.OnEndLine.Subscribe([&](bool atEnd) { ends.push_back(atEnd); });
    const auto shown = [&] {
        RunFrames();
        std::vector<int> values;
        for (const NumberRow* row : list.Object()->GetComponentsInChildren<NumberRow>()) {
            values.push_back(row->Value);
        }
        return values;
    };
    for (int i = 0; i < 500; ++i) {
        list.Add(std::make_shared<Number>(i));
    }
    EXPECT_THAT(shown(), ElementsAre(0, 1, 2));

    list.CenterOn(250);
    // Rows are 100 apart, 90 plus the spacing. Entry 250 sits at 105 to 195, centred in 300.
    EXPECT_THAT(shown(), ElementsAre(249, 250, 251));
    EXPECT_THAT(AnchoredRect::Of(*Find("Rows")->Children()[1]).ScreenRect(), IsRect(0, 105, 300, 90));
    Drag({150, 150}, {0, -150});
    // Dragging down by 150 brings back earlier entries. The shift is one and a half rows, so four
    // are at least partly in view.
    EXPECT_THAT(shown(), ElementsAre(247, 248, 249, 250));
    list.CenterOn(900);
    EXPECT_THAT(shown(), ElementsAre(497, 498, 499));
    EXPECT_LE(Find("Rows")->Children().size(), 4u);

    list.Clear();
    EXPECT_THAT(shown(), ElementsAre());
    EXPECT_THAT(ends, ElementsAre(true, false));
}

TEST_F(ScrollingTest, APagedViewComesToRestOnAPageAndSaysSo) {
    Show(R"({"Name": "Pager", "Components": {"AnchoredRect": {"Size": [800, 200]}, "PagedView": {}}, "Children": [
        {"Name": "Pages", "Components": {"AnchoredRect": {"Anchor": "LeftColumn", "Fit": "Width"}, "RowLayout": {}}}]})");
    for (const char* name : {"A", "B", "C"}) {
        AnchoredRect::Of(*CreateObject(name, Find("Pages"))).SetSize({400, 0});
    }
    PagedView& pager = Get<PagedView>("Pager");
    std::vector<std::pair<int, int>> settled;
    pager.OnSettled.Subscribe([&](int page, int before) { settled.emplace_back(page, before); });
    RunFrames();
    EXPECT_THAT(OnScreen("A"), IsRect(440, 260, 400, 200));

    pager.GoToPage(2);
    // The pages are 0 to 2, so 3 ends on page 2, and the two calls in a row settle once.
    pager.GoToPage(3);
    RunSeconds(1);
    EXPECT_THAT(OnScreen("C"), IsRect(440, 260, 400, 200));
    for (const auto& [distance, restFrames] : {std::pair{100.0f, 30}, {100.0f, 0}, {300.0f, 30}, {300.0f, 0}}) {
        Drag(Middle, {distance, 0}, restFrames);
        RunSeconds(1);
    }
    // Half a page is 200. The slow drag of 100 falls back to page 2, while the flung one moves on
    // to 1. The slow 300 reaches 0, and the last fling stays there.
    EXPECT_THAT(settled, ElementsAre(Pair(2, 0), Pair(2, 2), Pair(1, 2), Pair(0, 1), Pair(0, 0)));
}

} // namespace
} // namespace Valdrenne::Engine
