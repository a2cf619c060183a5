/*
 * Checks where the layout puts rectangles on a 1280 x 720 screen, and again after the screen or
 * the content changes. Expected rectangles are given as left, bottom, width and height in screen
 * pixels. Changes to children and text show on the next OnScreen call, while the tests run frames
 * after a resize or a moved object.
 */
#include "engine/ui/Label.h"
#include "engine/ui/UiTest.h"

namespace Valdrenne::Engine {
namespace {

using Testing::IsRect;
using LayoutTest = Testing::UiTest;

TEST_F(LayoutTest, AnchorsHoldInEveryWindowShape) {
    Show(R"({"Children": [
        {"Name": "Corner", "Components": {"AnchoredRect": {"Anchor": "TopRight", "Size": 64, "Margin": 16}}},
        {"Name": "Band", "Components": {"AnchoredRect": {"Anchor": "BottomRow", "Size": [0, 40], "Margin": [20, 0]}}},
        {"Name": "Middle", "Components": {"AnchoredRect": {"Size": [200, 100]}}}]})");
    EXPECT_THAT(OnScreen("Corner"), IsRect(1200, 640, 64, 64));
    EXPECT_THAT(OnScreen("Band"), IsRect(20, 0, 1240, 40));

    Screen::SetSize({2520, 1080});
    RunFrames();
    // The scale is the smaller of 2520/1280 and 1080/720, here 1.5, so the 64-unit box is 96
    // pixels wide and ends 24 from the right: 2520 - 24 - 96 = 2400.
    EXPECT_THAT(OnScreen("Corner"), IsRect(2400, 960, 96, 96));
    EXPECT_THAT(OnScreen("Middle"), IsRect(1110, 465, 300, 150));

    Screen::SetSize({1024, 768});
    RunFrames();
    // Width is now the tighter side, 1024/1280 = 0.8, and the canvas gains height instead: 768/0.8
    // = 960 units.
    EXPECT_THAT(OnScreen("Band"), IsRect(16, 0, 992, 32));
    EXPECT_EQ(AnchoredRect::Of(*canvas_).LocalRect().Size(), Vector2(1280, 960));
}

TEST_F(LayoutTest, MovingTheObjectAndSettingThePositionAgree) {
    SceneObject* box = Show(R"({"Name": "Box", "Components": {"AnchoredRect": {"Anchor": "TopLeft", "Size": 100}}})");
    RectOf("Box").SetPosition({10, -20});
    // The canvas's top left corner is (-640, 360) from its centre, and the offset of (10, -20) is
    // added to it.
    EXPECT_EQ(box->LocalPosition(), Vector3(-630, 340, 0));

    box->SetPosition({300, 400, 0});
    RunFrames();
    EXPECT_THAT(OnScreen("Box"), IsRect(300, 300, 100, 100));

    // The move has become a new distance from the anchor.
    Screen::SetSize({1280, 960});
    RunFrames();
    // A height of 400 on a 720 high canvas is 320 below the top. That distance is kept when the
    // canvas grows to 960, which puts the box's top edge at 640.
    EXPECT_EQ(RectOf("Box").Position(), Vector2(300, -320));
    EXPECT_THAT(OnScreen("Box"), IsRect(300, 540, 100, 100));
}

TEST_F(LayoutTest, CopiesOfHiddenObjectsTakeTheirPlaceUnderANewParent) {
    Show(R"({"Children": [
        {"Name": "Tip", "Active": false, "Components": {"AnchoredRect": {"Anchor": "BottomRight", "Size": 50}}},
        {"Name": "List", "Components": {"AnchoredRect": {"Size": 200}}}]})");
    RunFrames();
    const auto copyTip = [this] {
        SceneObject* copy = Instantiate(Find("Tip"));
        copy->SetActive(true);
        copy->SetParent(Find("List"), Keep::Local);
        return copy;
    };
    SceneObject* anchored = copyTip();
    SceneObject* moved = copyTip();
    moved->SetPosition(Find("Tip")->Position());
    RunFrames();
    // The List spans 540 to 740 across, and the first copy sits in its bottom right corner. The
    // second was moved after it got its parent, so its explicit position beats the anchor.
    EXPECT_THAT(AnchoredRect::Of(*anchored).ScreenRect(), IsRect(690, 260, 50, 50));
    EXPECT_THAT(AnchoredRect::Of(*moved).ScreenRect(), IsRect(1230, 0, 50, 50));
}

TEST_F(LayoutTest, ARowSharesItsWidthAndFollowsItsChildren) {
    Show(R"({"Components": {"AnchoredRect": {"Anchor": "BottomLeft", "Size": [440, 100]},
                            "RowLayout": {"Padding": 10, "Spacing": 10, "Align": "Left"}}, "Children": [
        {"Name": "A", "Components": {"AnchoredRect": {"Size": [100, 40]}}},
        {"Name": "B", "Components": {"AnchoredRect": {"Grow": 1}}},
        {"Name": "C", "Components": {"AnchoredRect": {"Grow": 2}}},
        {"Name": "Back", "Components": {"AnchoredRect": {"IgnoreLayout": true}}}]})");
    EXPECT_THAT(OnScreen("A"), IsRect(10, 30, 100, 40));
    // Of 440 units, padding takes 20, the gaps 20 and A 100. The 300 left are shared 1 to 2, which
    // gives C 200.
    EXPECT_THAT(OnScreen("C"), IsRect(230, 10, 200, 80));
    EXPECT_THAT(OnScreen("Back"), IsRect(0, 0, 440, 100));

    Find("B")->SetActive(false);
    EXPECT_THAT(OnScreen("C"), IsRect(120, 10, 310, 80));
    Find("C")->SetSiblingIndex(0);
    EXPECT_THAT(OnScreen("A"), IsRect(330, 30, 100, 40));
    DestroyImmediate(Find("C"));
    EXPECT_THAT(OnScreen("A"), IsRect(10, 30, 100, 40));
}

TEST_F(LayoutTest, AFittedColumnGrowsWithItsTextAndGrid) {
    Show(R"({"Name": "Box", "Components": {"AnchoredRect": {"Anchor": "TopLeft", "Size": [230, 0], "Fit": "Height"},
                                           "ColumnLayout": {"Spacing": 4}}, "Children": [
        {"Name": "Text", "Components": {"Label": {"Text": "One", "Size": 20}}},
        {"Name": "Grid", "Components": {"GridLayout": {"CellSize": [100, 50], "Spacing": 10}},
         "Children": [{}, {"Name": "Second"}]}]})");
    EXPECT_THAT(OnScreen("Box"), IsRect(0, 640, 230, 80));
    EXPECT_THAT(OnScreen("Second"), IsRect(110, 640, 100, 50));

    Get<Label>("Text").SetText("A sentence that has to take two lines");
    CreateObject("Third", Find("Grid"));
    // Two columns fit in 230, so Third starts a second row. Text lines of 26 give 2 * 26 + 4 + 110
    // = 166.
    EXPECT_THAT(OnScreen("Box"), IsRect(0, 554, 230, 166));
    EXPECT_THAT(OnScreen("Third"), IsRect(0, 554, 100, 50));
    EXPECT_EQ(Get<Label>("Text").ShownSize(), 20);
}

} // namespace
} // namespace Valdrenne::Engine
