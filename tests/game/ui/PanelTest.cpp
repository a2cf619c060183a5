/*
 * Checks how panels are created, ordered, animated and closed, and how the page stack decides
 * which of them are visible. ShownPanels gives the active ones from back to front, so one
 * comparison covers both order and visibility. Some cases stop game time to tell animations that
 * follow it from waits that run on real time.
 */
#include "InterfaceTest.h"
#include "game/ui/GamePage.h"
#include "game/ui/UILoading.h"
#include "game/ui/UIShowHidePanel.h"

namespace Valdrenne::Game {
namespace {

using testing::ElementsAre;
using PanelTest = Testing::InterfaceTest;

TEST_F(PanelTest, OverlaysStayInFrontAndOutlastCloseAll) {
    // Shown in an order unlike the expected one, so the result shows that the layers, not the
    // calls, decide who is in front.
    UIPanels::Wait.Show(true);
    UIPanels::Loading.Show(true);
    UIPanels::Title.Show(true);
    UIPanels::CI.Show(true);
    UIPanels::Icons.Show(true);
    EXPECT_THAT(ShownPanels(), ElementsAre("Icons", "Title", "CI", "Loading", "Wait"));

    // Refs tell destroyed from hidden: after CloseAll the title is gone, while Icons is still
    // there and comes back as the same object.
    const Ref<SceneObject> title = UIPanels::Title.Obj;
    const Ref<SceneObject> icons = UIPanels::Icons.Obj;
    UIPanel::CloseAll();
    EXPECT_THAT(ShownPanels(), ElementsAre("Loading", "Wait"));
    EXPECT_FALSE(title);

    UIPanels::Icons.ShowToggle();
    EXPECT_TRUE(icons && icons->IsActive());
}

TEST_F(PanelTest, AMissingTemplateShowsNothing) {
    // No template has this name, so Show has nothing to build and the later queries must cope with
    // a panel without an object.
    UIPanel& panel = UIPanel::AddPanel("Nowhere");
    panel.Show(true);
    EXPECT_FALSE(panel.IsShow());
    EXPECT_EQ(panel.GetComponent<UILoading>("Text"), nullptr);
}

TEST_F(PanelTest, APanelComesToRestOnGameTime) {
    GameTime::SetScale(0);
    RunFrames();
    UIPanels::Lobby.Show(true);
    // Two seconds at scale 0 bring the panel no closer to rest, while one second at normal speed
    // is enough.
    RunSeconds(2);
    EXPECT_FALSE(UIPanels::Lobby.IsAtRest());
    GameTime::SetScale(1);
    RunSeconds(1);
    EXPECT_TRUE(UIPanels::Lobby.IsAtRest());
    // Holding finds the panel from a part inside it.
    EXPECT_EQ(UIPanel::Holding(*In(UIPanels::Lobby, "Inven")), &UIPanels::Lobby);
}

TEST_F(PanelTest, ASlideComesFromItsSideAndLeavesThatWay) {
    // The offset is the box's own size towards that side: 120 across or 60 up and down.
    const std::pair<std::string, Vector2> sides[] = {
        {"Left", {-120, 0}}, {"Right", {120, 0}}, {"Top", {0, 60}}, {"Bottom", {0, -60}}};
    for (const auto& [side, outside] : sides) {
        SCOPED_TRACE(side);
        const Ref<SceneObject> box = Show(R"({"Active": false, "Components": {"AnchoredRect": {"Size": [120, 60]},
            "CanvasGroup": {}, "UIShowHidePanel": {"TargetFade": ".", "ShowDir": ")" +
                                          side + R"("}}})");
        AnchoredRect& rect = AnchoredRect::Of(*box);

        UIShowHidePanel::ShowPanel(box, true);
        // Showing takes the first step at once, a sixth of the way: from the left, -120 becomes
        // -100.
        EXPECT_LT(Distance(rect.Position(), outside * 5 / 6), 0.1f);
        RunSeconds(1);
        // Showing a panel that is already in place must not start the slide again.
        UIShowHidePanel::ShowPanel(box, true);
        EXPECT_EQ(rect.Position(), Vector2::Zero);

        UIShowHidePanel::ShowPanel(box, false);
        // Hiding also steps at once, so the left box is at -20, and it stops taking hits before it
        // is out of view.
        EXPECT_LT(Distance(rect.Position(), outside / 6), 0.1f);
        EXPECT_FALSE(box->GetComponent<CanvasGroup>()->TakesHits);
        RunSeconds(0.5);
        // The object outlives the first half second of hiding and is destroyed within the next.
        EXPECT_TRUE(box);
        RunSeconds(0.5);
        EXPECT_FALSE(box);
    }
}

TEST_F(PanelTest, PagesStackOverTheBasePage) {
    GamePage& pages = GamePage::Instance();
    // The stack outlives the scenes, and an earlier test in this process may have left a stage on it.
    pages = GamePage{};
    // Going back on an empty stack must do nothing.
    pages.BackPage();
    EXPECT_TRUE(pages.IsBasePage());

    UIPanels::Title.Show(true);
    pages.SetBasePage(GamePageID::Lobby);
    // The title was closed when the base page was set, and going back from a base page leaves it
    // in place.
    pages.BackPage();
    EXPECT_THAT(ShownPanels(), ElementsAre("Lobby", "World"));

    pages.ChangePage(GamePageID::StageMenu);
    pages.ChangePage(GamePageID::Logo);
    // StageMenu is already on the stack, so it moves to the top and is not added twice.
    pages.ChangePage(GamePageID::StageMenu);
    EXPECT_THAT(pages.Pages, ElementsAre(GamePageID::Lobby, GamePageID::Logo, GamePageID::StageMenu));
    EXPECT_THAT(ShownPanels(), ElementsAre("Lobby", "World", "StageMenu"));

    pages.BackPage();
    EXPECT_THAT(ShownPanels(), ElementsAre("Lobby", "World"));
    // Logo is now on top with no panel of its own, and Lobby below it is still a page to go back
    // to.
    EXPECT_TRUE(pages.HavBackPage());

    // A new base page drops the whole stack, not just its top.
    pages.SetBasePage(GamePageID::Stage);
    EXPECT_THAT(pages.Pages, ElementsAre(GamePageID::Stage));
    EXPECT_THAT(ShownPanels(), ElementsAre("Icons", "Stage"));
}

TEST_F(PanelTest, TheWaitBoxShowsOnlyAfterThreeRealSeconds) {
    GameTime::SetScale(0);
    GameUtil::ShowWait(true);
    // The box is still hidden at 2.9 seconds and visible by 3.2, even though game time stands
    // still.
    RunSeconds(2.9);
    EXPECT_FALSE(In(UIPanels::Wait, "Box")->IsActive());
    RunSeconds(0.3);
    EXPECT_TRUE(In(UIPanels::Wait, "Box")->IsActive());
}

TEST_F(PanelTest, LoadingShowsTheFirstTipWhenTheCountIsMissing) {
    // Without constants there is no tip count to draw from, so the page has to use tip_01.
    Fill(tables_.TableConst, "[]");
    Fill(tables_.TableString, R"([{"ID": "tip_01", "English": "Duck."}])");
    // The string table has no entry under this name, so the text is expected to be empty.
    UILoading::SetText("Lost");
    UILoading::Show(true);
    RunFrames();
    EXPECT_EQ(GameUtil::GetText(In(UIPanels::Loading, "Text")), "");
    EXPECT_EQ(GameUtil::GetText(In(UIPanels::Loading, "Tip")), "Duck.");
}

} // namespace
} // namespace Valdrenne::Game
