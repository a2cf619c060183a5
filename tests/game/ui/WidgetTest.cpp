/*
 * Builds small widgets from JSON or templates, feeds them values and reads back what the player
 * would see: label texts, slider values, textures and active flags. Show makes the object, a
 * setter or a table change drives it, and RunSeconds or RunFrames lets animated widgets and lists
 * catch up before the check. Several tests also change state outside the widget, such as the time
 * scale, the client's gold and the string table.
 */
#include "InterfaceTest.h"
#include "common/records/GameValue.h"
#include "game/ui/controls/UIAniValue.h"
#include "game/ui/controls/UICamera.h"
#include "game/ui/controls/UIGauge.h"
#include "game/ui/controls/UIInfiniteScrollItem.h"
#include "game/ui/controls/UIString.h"

namespace Valdrenne::Game {
namespace {

using testing::ElementsAre;
using WidgetTest = Testing::InterfaceTest;

TEST_F(WidgetTest, AValueCountsOnRealTimeAfterADelayInGameTime) {
    SceneObject* label = Show(R"({"Components": {"Label": {}, "UIAniValue": {}}})");
    auto* value = label->GetComponent<UIAniValue>();
    // Game time stands still from here, so the count to 1,000 can only advance on real time.
    GameTime::SetScale(0);
    value->Set(1000);
    RunSeconds(0.5);
    // Setting the target it already has must not restart the count. It reaches 500 after 0.5 s and
    // ends within the next 0.55 s; a fresh one-second count from here would not be done by then.
    value->Set(1000);
    EXPECT_NEAR(static_cast<double>(value->GetLongCur()), 500, 20);
    RunSeconds(0.55);
    EXPECT_EQ(GameUtil::GetText(label), "1,000");

    // The delay runs on game time, so three real seconds at scale 0 use up none of it. At scale 1,
    // 2.1 s cover one second of delay and one of counting.
    value->Delay(1);
    value->Set(0);
    RunSeconds(3);
    EXPECT_EQ(GameUtil::GetText(label), "1,000");
    GameTime::SetScale(1);
    RunSeconds(2.1);
    EXPECT_EQ(GameUtil::GetText(label), "0");
}

TEST_F(WidgetTest, AValueIsWrittenInItsStyle) {
    using enum UIAniValue::EnumShowType;
    SceneObject* label = Show(R"({"Components": {"Label": {}, "UIAniValue": {}}})");
    const auto shown = [label](UIAniValue::EnumShowType type, auto number) {
        auto* value = label->GetComponent<UIAniValue>();
        value->Type = type;
        // Passing false writes the number at once, without counting up to it.
        value->Set(number, false);
        return GameUtil::GetText(label);
    };
    // Units cut digits off instead of rounding: 1,299,999 gives 1.2B, not 1.3B. A number below a
    // thousand gets no letter, and the whole number 12 in style Point2 gives an empty text.
    EXPECT_THAT((std::array{shown(Point0, 12.34), shown(Point1, 12.34), shown(Point2, 12), shown(Unit1, 1'299'999),
                            shown(Unit2, 1150), shown(Unit3, 999)}),
                ElementsAre("12", "12.3", "", "1.2B", "1.15A", "999"));
}

TEST_F(WidgetTest, AGaugesShadowsShowTheChangeForHalfASecond) {
    SceneObject* object = Show(R"({"Template": "UI/Element/Gauge"})");
    // The order is upward shadow, downward shadow, value. The expected numbers are exact in
    // binary, so they can be compared without a tolerance.
    const auto bars = [gauge = object->GetComponent<UIGauge>()] {
        return std::array{gauge->SliderShadowUp->Value(), gauge->SliderShadowDown->Value(),
                          gauge->SliderValue->Value()};
    };
    // On a fall the value drops at once and the shadows stay at 1 until the half second is over.
    // On the rise below, only the upward shadow jumps to 0.75 while the value waits.
    GameUtil::SetGauge(object, 1.0f, 0.25f);
    RunSeconds(0.45);
    EXPECT_THAT(bars(), ElementsAre(1, 1, 0.25));
    RunSeconds(0.2);
    EXPECT_THAT(bars(), ElementsAre(0.25, 0.25, 0.25));
    GameUtil::SetGauge(object, 0.75f, true);
    RunSeconds(0.45);
    EXPECT_THAT(bars(), ElementsAre(0.75, 0.25, 0.25));
}

TEST_F(WidgetTest, LabelsFollowThePlayerAndTheStringTable) {
    client_->SetGold(1200);
    const SceneObject* gold = Show(R"({"Components": {"Label": {}, "UIGameValue": {"Type": 1001}}})");
    EXPECT_EQ(GameUtil::GetText(gold), "1,200");
    client_->SetGold(7);
    client_->UpdateGameValue();
    EXPECT_EQ(GameUtil::GetText(gold), "7");

    // Without a row for its ID the label keeps its own text. UpdateAll must then reach a label
    // that was made before the row existed.
    tables_.TableString.Clear();
    const SceneObject* text = Show(R"({"Components": {"Label": {"Text": "Draft"}, "UIString": {"StrID": "hail"}}})");
    EXPECT_EQ(GameUtil::GetText(text), "Draft");
    Fill(tables_.TableString, R"([{"ID": "hail", "English": "Hail"}])");
    UIString::UpdateAll();
    EXPECT_EQ(GameUtil::GetText(text), "Hail");
}

TEST_F(WidgetTest, ACameraViewNeedsRoomForItsPicture) {
    SceneObject* object = Show(R"({"Components": {"AnchoredRect": {"Size": [120.7, 80]}, "RawImage": {},
        "Camera": {"IsMain": false}, "UICamera": {"Image": ".", "Cam": "."}}})");
    auto* view = object->GetComponent<UICamera>();
    // The width of 120.7 is cut to whole pixels, not rounded to 121.
    EXPECT_EQ(view->Cam->PixelWidth(), 120);
    EXPECT_EQ(view->Image->Texture, view->Cam->TargetTexture);

    // A rectangle of zero width leaves no room for a texture, so the camera is switched off and
    // the image lets go of its old picture.
    view->Rect->SetSize({0, 80});
    view->SetCamera(view->Cam);
    EXPECT_FALSE(view->Cam->IsEnabled());
    EXPECT_EQ(view->Image->Texture, nullptr);
}

TEST_F(WidgetTest, AnItemIconShowsALevelOrACountAndClears) {
    SceneObject* icon = Show(R"({"Template": "UI/Element/ItemIcon"})");
    const auto texts = [icon] {
        return std::array{GameUtil::GetText(icon->FindInTree("Level")), GameUtil::GetText(icon->FindInTree("Count"))};
    };
    ItemData sword;
    sword.ID = GameValue::DefWeapon;
    sword.Count = 1;
    sword.Level = 3;
    GameUtil::SetItemIcon(icon, &sword);
    // A count of 1 is left blank; only the level shows.
    EXPECT_THAT(texts(), ElementsAre("+3", ""));
    EXPECT_TRUE(icon->FindInTree("Grade1")->IsActive());
    EXPECT_FALSE(icon->FindInTree("Grade2")->IsActive());

    auto reward = std::make_shared<TableReward::Data>();
    reward->Reward = RewardType::Gold;
    reward->Value = 1500;
    // The same icon is used again, so the sword's level has to be cleared. The count is written
    // without a thousands separator.
    GameUtil::SetItemIcon(icon, reward);
    EXPECT_THAT(texts(), ElementsAre("", "1500"));

    // The value is still 1500, but this kind of reward has no picture, so count, grade and icon
    // all go blank.
    reward->Reward = RewardType::Hp;
    GameUtil::SetItemIcon(icon, reward);
    EXPECT_THAT(texts(), ElementsAre("", ""));
    EXPECT_FALSE(icon->FindInTree("Grade")->IsActive());
    EXPECT_FALSE(icon->FindInTree("Icon")->GetComponent<RawImage>()->IsEnabled());
}

TEST_F(WidgetTest, AListsEndIsHeardByEveryActionGivenWithTheList) {
    SceneObject* object = Show(R"({"Components": {"AnchoredRect": {"Size": 300}, "ListView": {}}, "Children": [
        {"Name": "Row", "Components": {"AnchoredRect": {"Size": [0, 90]}, "UIInfiniteScrollItem": {}}}]})");
    auto* list = object->GetComponent<ListView>();
    list->RowTemplate = object->FindInTree("Row")->GetComponent<UIInfiniteScrollItem>();
    std::vector<std::string> heard;
    const auto listener = [&heard](std::string name) {
        return [&heard, name](bool atEnd) { heard.push_back(name + (atEnd ? " at the end" : " off the end")); };
    };
    GameUtil::SetScrollItemOnEnd(list, listener("list"));
    // Neither null call may have an effect: a missing list is passed over, and a null action
    // leaves the listener given before in place.
    GameUtil::SetScrollItemOnEnd(nullptr, listener("none"));
    GameUtil::SetScrollItemOnEnd(list, nullptr);

    // One row of 90 fits in a view of 300, so the end is in sight at once; clearing the list takes
    // it away again.
    list->Add(std::make_shared<UIInfiniteScrollData>());
    RunFrames();
    list->Clear();
    RunFrames();
    EXPECT_THAT(heard, ElementsAre("list at the end", "list off the end"));
}

} // namespace
} // namespace Valdrenne::Game
