/*
 * Drives single interface controls with pointer events and checks the messages they send.
 * ShowControl builds a control with a Listener on the same object, and the control's handler names
 * lead to the Listener's methods. Each call adds a character to Heard, so one string shows which
 * messages came and in what order. Stick movement is kept apart as a vector, and layout is checked
 * through the rectangles on screen.
 */
#include "InterfaceTest.h"
#include "base/Format.h"
#include "engine/ui/Image.h"
#include "game/ui/controls/UIButton.h"
#include "game/ui/controls/UIScrollRectSnap.h"

namespace Valdrenne::Game {
namespace {

using testing::ElementsAre;

/// Notes each message by name.
class Listener final : public Component {
public:
    // The names on the left are what the JSON handlers refer to. A name that is not registered
    // here counts as a fault in validation.
    static void Describe(TypeBuilder<Listener>& type) {
        type.Method("Down", &Listener::Note<'d'>);
        type.Method("Repeat", &Listener::Note<'r'>);
        type.Method("Up", &Listener::Note<'u'>);
        type.Method("Click", &Listener::Note<'c'>);
        type.Method("Double", &Listener::Note<'2'>);
        type.Method("Hold", &Listener::Note<'H'>);
        type.Method("Release", &Listener::Note<'R'>);
        type.Method("Select", &Listener::OnSelect);
        type.Method("Steer", &Listener::OnSteer);
    }

    std::string Heard;
    Vector2 Vector;

private:
    // Each letter makes its own function without arguments, so one body can serve handlers that
    // receive none.
    template <char Letter>
    void Note() {
        Heard += Letter;
    }

    // Adds the digits without a separator, so "22" stands for two reports of 2.
    void OnSelect(int value) { Heard += std::to_string(value); }
    void OnSteer(Vector2 vector) { Vector = vector; }
};

class ControlTest : public Testing::InterfaceTest {
protected:
    // The middle of the 1280 x 720 canvas, which the control covers in these tests.
    static constexpr Vector2 Centre{640, 360};

    ControlTest() { RegisterComponent<Listener>(); }

    // Takes the inside of the two JSON lists. Doubled braces come out of Format as single ones,
    // while {0} and {1} are replaced by the components and children.
    void ShowControl(std::string_view components, std::string_view children = "") {
        control_ = Show(Format(R"({{"Components": {{"AnchoredRect": {{"Size": 300}}, "Listener": {{}}, {0}}},
            "Children": [{1}]}})",
                               components, children));
        listener_ = control_->GetComponent<Listener>();
    }

    // Empties the record as it is read, so each check covers only what came since the last one.
    std::string Heard() { return std::exchange(listener_->Heard, ""); }

    void Press(double seconds) {
        Down(Centre);
        RunSeconds(seconds);
        Up(Centre);
    }

    SceneObject* control_ = nullptr;
    Listener* listener_ = nullptr;
};

TEST_F(ControlTest, AButtonRepeatsWhileHeldAndOnlyReleasesWhenDisabled) {
    ShowControl(R"("UIButton": {"Target": ".", "PointDn": "Down", "PointKeepDn": "Repeat", "PointUp": "Up",
        "Click": "Click"})");
    // At 0.45 seconds no repeat has come yet, and by 0.78 there have been three. On release, Up
    // comes before Click.
    Press(0.45);
    EXPECT_EQ(Heard(), "duc");
    Press(0.78);
    EXPECT_EQ(Heard(), "drrruc");

    // A second finger rests outside the control meanwhile, and with it down the press brings
    // neither repeats nor a click.
    Down({10, 10}, 1);
    Press(1);
    EXPECT_EQ(Heard(), "du");
    Up({10, 10}, 1);

    GameUtil::SetButtonEnable(control_, false);
    Press(1);
    // A disabled button still reports the release, so a target that was told of a press can also
    // be told that it ended.
    EXPECT_EQ(Heard(), "u");
}

TEST_F(ControlTest, ATripleClickIsAClickAndADoubleClick) {
    ShowControl(R"("UIButton": {"Target": ".", "Click": "Click", "DoubleClick": "Double"})");
    for (int click = 0; click < 3; ++click) {
        Tap(control_);
    }
    // Three taps give just two messages: the extra tap starts neither a new click nor another
    // double click.
    EXPECT_EQ(Heard(), "c2");
}

TEST_F(ControlTest, ValidationNamesAHandlerThatNothingAnswers) {
    // Click is known to the Listener and OnTypo is not, so exactly one fault is expected.
    ShowControl(R"("UIButton": {"Target": ".", "Click": "Click", "PointUp": "OnTypo"})");
    std::vector<std::string> faults;
    control_->GetComponent<UIButton>()->Validate(faults);
    EXPECT_THAT(faults, ElementsAre(testing::HasSubstr("OnTypo")));
}

TEST_F(ControlTest, AHoldButtonFiresOnRealTimeAndEmptiesItsBar) {
    ShowControl(R"("Image": {}, "UIAniValue": {}, "UIButtonHold": {"Target": ".", "PointDn": "Down", "PointUp": "Up",
        "HoldDn": "Hold", "HoldUp": "Release", "HoldValue": "."})");
    // Game time stands still for the whole test, so any progress of the bar comes from real time.
    GameTime::SetScale(0);
    const auto* bar = control_->GetComponent<Image>();
    Down(Centre);
    RunSeconds(0.9);
    // The bar is 0.9 full after 0.9 seconds, so it fills in about one. Letting go early empties it
    // at once and sends no Hold.
    EXPECT_NEAR(bar->FillAmount, 0.9, 0.03);
    Up(Centre);
    EXPECT_EQ(bar->FillAmount, 0);
    EXPECT_EQ(Heard(), "du");
    Press(2.5);
    // Holding well past the full bar fires Hold once, and Release comes before the ordinary Up.
    EXPECT_EQ(Heard(), "dHRu");
}

TEST_F(ControlTest, ACheckButtonFlipsUnlessDisabled) {
    ShowControl(R"("UIButtonCheck": {"On": "On", "Target": ".", "Click": "Click"})", R"({"Name": "On"})");
    EXPECT_FALSE(control_->FindChild("On")->IsActive());
    Tap(control_);
    GameUtil::SetButtonEnable(control_, false);
    // This tap must neither flip the mark back nor send a second click.
    Tap(control_);
    EXPECT_TRUE(GameUtil::GetButtonCheck(control_));
    EXPECT_TRUE(control_->FindChild("On")->IsActive());
    EXPECT_EQ(Heard(), "c");
}

TEST_F(ControlTest, ASelectorShowsOneItemAndAlwaysReports) {
    ShowControl(R"("UISelector": {"Target": ".", "Select": "Select", "Default": 1})",
                R"({"Name": "Page", "Components": {"UISelectorItem": {"Selector": "..", "Value": 1}}},
                   {"Name": "Tab", "Components": {"UIButtonSelect": {"Selector": "..", "Value": 2, "On": "On"}},
                    "Children": [{"Name": "On"}]})");
    // The default of 1 matches Page, which is shown, and not Tab, whose On mark stays hidden.
    EXPECT_TRUE(control_->FindChild("Page")->IsActive());
    EXPECT_FALSE(control_->FindInTree("On")->IsActive());
    Tap(control_->FindChild("Tab"));
    EXPECT_FALSE(control_->FindChild("Page")->IsActive());
    EXPECT_TRUE(control_->FindInTree("On")->IsActive());
    // The value is already 2, yet setting it again has to reach the target once more.
    GameUtil::SetSelectorValue(control_, 2);
    EXPECT_EQ(Heard(), "22");
}

TEST_F(ControlTest, TheStickCentresOnTheTouchAndStopsAtItsRadius) {
    ShowControl(R"("UIJoystick": {"StartMove": true, "Target": ".", "DragFunc": "Steer", "UpFunc": "Up",
        "StickSprite": "Knob"})",
                R"({"Name": "Knob", "Components": {"AnchoredRect": {"Size": 40}}})");
    // Off the middle on purpose, so that a stick measuring from its own centre would give other
    // values.
    const Vector2 start = Centre + Vector2(20, -30);
    Down(start);
    // 50 units give 0.5, so the radius is 100. The next move of 250 is cut to a length of 1, and
    // the knob stops 100 from the touch.
    Move(start + Vector2(0, 50));
    EXPECT_LT(Distance(listener_->Vector, {0, 0.5f}), 1e-4f);
    Move(start + Vector2(250, 0));
    EXPECT_LT(Distance(listener_->Vector, {1, 0}), 1e-4f);
    EXPECT_LT(Distance(Middle(control_->FindChild("Knob")), start + Vector2(100, 0)), 0.01f);
    Up(start);
    // The knob goes back to the control's own middle, not to where the touch began.
    EXPECT_LT(Distance(Middle(control_->FindChild("Knob")), Centre), 0.01f);
    EXPECT_EQ(Heard(), "u");
}

TEST_F(ControlTest, ASnappingListCentresTheNearestEntryWithinItsEnds) {
    const std::string entry = R"({"Components": {"AnchoredRect": {"Anchor": "Left", "Size": 200}}})";
    ShowControl(R"("ScrollView": {"Horizontal": true, "Vertical": false, "Inertia": false},
        "UIScrollRectSnap": {"Center": true, "Clamp": true, "Grid": "Grid"})",
                Format(R"({{"Name": "Grid", "Children": [{0}, {0}, {0}], "Components": {{"RowLayout": {{}},
                    "AnchoredRect": {{"Anchor": "LeftColumn", "Fit": "Width"}}}}}})",
                       entry));
    SceneObject* grid = control_->FindChild("Grid");
    Down(Centre);
    // The entries are 200 wide in a view of 300, so their middles lie at 100, 300 and 500. Dragged
    // by 100 they are at 0, 200 and 400, and the second is nearest to the view's middle at 150.
    Move(Centre - Vector2(100, 0));
    Up(Centre - Vector2(100, 0));
    RunSeconds(1);
    EXPECT_NEAR(Middle(grid->Children()[1]).x, Centre.x, 0.1);

    control_->GetComponent<UIScrollRectSnap>()->SetCenter(grid->Children()[2]);
    // Centring the third entry would need 150 - 500 = -350, but the row ends at 300 - 600 = -300,
    // so the clamp stops it there.
    EXPECT_NEAR(AnchoredRect::Of(*grid).Position().x, -300, 0.1);
}

} // namespace
} // namespace Valdrenne::Game
