/*
 * Sends pointer events through the input service and checks which object is hit and what its
 * handlers hear. Small components record the calls: presses as a string, drag distance as a sum,
 * slider values as a list. The fixture puts a 100-unit button in the middle, whose Face child
 * takes the hit while the button's own component hears the press.
 */
#include "engine/ui/Slider.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiTest.h"

namespace Valdrenne::Engine {
namespace {

using Testing::IsRect;

struct Presses : Component, PressHandler {
    void OnPointerDown(const Pointer&) override { Heard += "down "; }
    void OnPointerUp(const Pointer&) override { Heard += "up "; }
    void OnPointerClick(const Pointer& pointer) override {
        Heard += "click" + std::to_string(pointer.ClickCount) + " ";
    }
    std::string Take() { return std::exchange(Heard, {}); }

    std::string Heard;
};

struct Stick final : Presses, DragHandler {
    void OnDrag(const Pointer& pointer) override { Moved += pointer.Delta; }

    Vector2 Moved;
};

struct Closer final : Component, PressHandler {
    void OnPointerUp(const Pointer&) override { DestroyImmediate(Object()); }
};

struct Page final : Component {
    // Registers the method under the name that the slider's JSON gives for OnChanged.
    static void Describe(TypeBuilder<Page>& type) { type.Method("OnSize", &Page::OnSize); }
    void OnSize(float value) { Sizes.push_back(value); }

    std::vector<float> Sizes;
};

class PointerTest : public Testing::UiTest {
protected:
    static constexpr Vector2 Middle{640, 360};

    std::string HitAt(Vector2 point) {
        const SceneObject* hit = GetService<UiSystem>().HitTest(point);
        return hit ? hit->Name : "";
    }

    SceneObject* button_ = Show(R"({"Name": "Button", "Components": {"AnchoredRect": {"Size": 100}},
                                    "Children": [{"Name": "Face", "Components": {"Image": {}}}]})");
    // Declared after button_, because members are initialised in that order and this one needs the
    // button.
    Presses& presses_ = *button_->AddComponent<Presses>();
};

TEST_F(PointerTest, ClicksAreCountedAndNeedAReleaseOverTheControl) {
    Tap(Middle);
    Tap(Middle);
    RunSeconds(1);
    Tap(Middle);
    EXPECT_EQ(presses_.Take(), "down up click1 down up click2 down up click1 ");

    // The release lands 150 units past the button's edge, and the lost focus ends the second
    // press. Both give an up without a click.
    Drag(Middle, {200, 0});
    Down(Middle);
    Feed(FocusLostEvent{});
    EXPECT_EQ(presses_.Take(), "down up down up ");

    // The button goes while its release is being handled. After that presses_ refers to a
    // destroyed component and must not be used.
    button_->AddComponent<Closer>();
    Tap(Middle);
    EXPECT_EQ(HitAt(Middle), "");
}

TEST_F(PointerTest, EachFingerKeepsItsOwnControl) {
    Stick& stick =
        *Show(R"({"Components": {"AnchoredRect": {"Anchor": "BottomLeft", "Size": 200}}})")->AddComponent<Stick>();
    Down({100, 100}, 0);
    Move({102, 100}, 0);
    Down(Middle, 1);
    EXPECT_EQ(UiSystem::TouchCount(), 2);
    Move(Middle, 0);
    Up(Middle, 1);
    EXPECT_EQ(presses_.Take(), "down up click1 ");
    EXPECT_EQ(stick.Take(), "down ");
    Up(Middle, 0);
    EXPECT_EQ(stick.Take(), "up ");
    // Finger 0 went from (100, 100) to (640, 360), and its deltas still reached the stick when it
    // was over the button.
    EXPECT_EQ(stick.Moved, Vector2(540, 260));
}

TEST_F(PointerTest, AScrollViewTakesOverOnlyAfterARealDrag) {
    button_->SetParent(Show(R"({"Components": {"ScrollView": {}}, "Children": [{}]})")->Children()[0], Keep::Local);
    Drag(Middle, {0, 5});
    EXPECT_EQ(presses_.Take(), "down up click1 ");
    Drag(Middle, {0, 30});
    EXPECT_EQ(presses_.Take(), "down up ");
}

TEST_F(PointerTest, TheFrontmostThingThatTakesHitsIsHit) {
    SceneObject* cover = Show(R"({"Components": {"CanvasGroup": {}, "Label": {"Text": "Through"}}, "Children": [
        {"Components": {"AnchoredRect": {"Size": 40}, "Mask": {}}, "Children": [
            {"Name": "Clear", "Components": {"AnchoredRect": {"Size": 400}, "Image": {"Color": "#00000000"}}}]}]})");
    EXPECT_EQ(HitAt(Middle), "Clear");
    // The mask cuts the 400-unit Clear down to 620 to 660, so the button is hit at 680. At 700 the
    // label alone is in the way, and it takes no hits.
    EXPECT_EQ(HitAt({680, 360}), "Face");
    EXPECT_EQ(HitAt({700, 360}), "");
    cover->GetComponent<CanvasGroup>()->TakesHits = false;
    EXPECT_EQ(HitAt(Middle), "Face");
    button_->SetLocalScale({2, 2, 2});
    EXPECT_EQ(HitAt({700, 360}), "Face");
    button_->SetLocalScale({});
    EXPECT_EQ(HitAt(Middle), "");
}

TEST_F(PointerTest, ASliderFollowsThePointerAndCallsItsHandlerByName) {
    Page& page = *Show(R"({"Name": "Slider", "Components": {
        "AnchoredRect": {"Anchor": "BottomLeft", "Size": [400, 60]},
        "Slider": {"Fill": "Fill", "Handle": "Handle", "OnChanged": {"Target": ".", "Method": "OnSize"}}},
        "Children": [{"Name": "Fill"}, {"Name": "Handle", "Components": {"AnchoredRect": {"Size": 20}}}]})")
                      ->AddComponent<Page>();
    // 100 of 400 units is 0.25. The release at 900 is clamped to 1, and SetValue(7) adds no
    // further call.
    Down({100, 30});
    EXPECT_THAT(OnScreen("Fill"), IsRect(0, 0, 100, 60));
    EXPECT_THAT(OnScreen("Handle"), IsRect(90, 20, 20, 20));
    Up({900, 30});
    Get<Slider>("Slider").SetValue(7);
    EXPECT_THAT(page.Sizes, testing::ElementsAre(0.25f, 1.0f));

    Get<Slider>("Slider").Handle = nullptr;
    EXPECT_EQ(HitAt({100, 30}), "");
}

} // namespace
} // namespace Valdrenne::Engine
