/*
 * Works the hero's pages, for status, items and skills, the way a player would, against the local
 * server. `Start` gives the hero a level, money and items, and may adjust the record further; taps
 * then spend them, and the tests read the labels and buttons. After purchases `ExpectServerAgrees`
 * compares the two sides, so a page that only looks right does not pass.
 */
#include "base/Format.h"
#include "engine/ui/Label.h"
#include "game/actor/Actor.h"
#include "game/stage/GamePlay.h"
#include "game/ui/controls/UIListItem.h"
#include "playtest/pages/PageRun.h"

namespace Valdrenne::Game {
namespace {

using testing::ElementsAre;

// Red marks a price that the player cannot pay; white is the usual colour.
constexpr Color Red{1, 0, 0, 1};
constexpr Color White{1, 1, 1, 1};

class HeroPages : public Testing::PageRun {
protected:
    static Color ColorOf(const std::string& path) { return Find(path)->GetComponent<Label>()->Color; }

    static std::string ItemRow(int index) { return Format("Inven/ItemList/[{0}]", index); }

    // The item numbers in the order shown, which is also the order that `ItemRow` counts in, from
    // 0.
    static std::vector<int> ListedItems() {
        std::vector<int> uids;
        for (const UIListItem* row : UIListItem::GetList(Find("Inven/ItemList"))) {
            uids.push_back(row->ID);
        }
        return uids;
    }

    static int SelectedItem() { return UIListItem::Get(Find("Inven/ItemList/Select"))->ID; }

    // Rows are found by the skill's ID because their place in the list differs from it. An unknown
    // ID gives an index one past the last row, so the path leads to no row.
    static std::string SkillRow(int id) {
        const std::vector<UIListItem*> rows = UIListItem::GetList(Find("Skill/SkillList"));
        const auto row =
            std::ranges::find(rows, id, [](auto* tag) { return tag->template ObjAs<TableSkill::Row>()->ID; });
        return Format("Skill/SkillList/[{0}]", row - rows.begin());
    }
};

TEST_F(HeroPages, StatusPointsAreSpentAndAResetBuysThemBack) {
    Start({.Level = 3, .Gem = 19});
    Tap("Lobby/Status");
    // A hero of level 3 has two points, and the two upgrades below use them up.
    EXPECT_EQ(Text("Status/StatusPointsValue"), "2");
    const std::string untrained = Text("Status/HPValue");

    Tap("Status/StatusList/[0]/Upgrade");
    Tap("Status/StatusList/[2]/Upgrade");
    EXPECT_EQ(Text("Status/StatusList/[0]/Level"), "1");
    // One level adds the `Add` of status 1 to the health. The row index counts from 0, the ID from
    // 1.
    EXPECT_EQ(std::stoi(Text("Status/HPValue")), std::stoi(untrained) + Tables::Instance().TableStatus.Get(1)->Add);
    EXPECT_EQ(Text("Status/StatusPointsValue"), "0");
    EXPECT_FALSE(CanPress("Status/StatusList/[1]/Upgrade"));
    ExpectServerAgrees();

    EXPECT_EQ(ColorOf("Status/StatusResetPriceValue"), White);
    Tap("Status/StatusReset");
    EXPECT_EQ(Text("Status/StatusPointsValue"), "2");
    EXPECT_EQ(Text("Status/HPValue"), untrained);
    // The reset took 10 of the 19 gems. The 9 left cannot pay for another, so the price turns red
    // and the button is dead.
    EXPECT_EQ(Client().Gem(), 9);
    EXPECT_FALSE(CanPress("Status/StatusReset"));
    EXPECT_EQ(ColorOf("Status/StatusResetPriceValue"), Red);
    ExpectServerAgrees();
}

TEST_F(HeroPages, TheLastLevelAndAFullStatusGoNoFurther) {
    // Level 10 is full for a status, so its upgrade is closed while that of the first row stays
    // open.
    Start({.Level = 30}, [](GameData& data) { data.Status.at(1).Level = 10; });
    Tap("Lobby/Status");
    EXPECT_EQ(Text("Status/ExpValue"), "Max");
    EXPECT_TRUE(CanPress("Status/StatusList/[0]/Upgrade"));
    EXPECT_FALSE(CanPress("Status/StatusList/[1]/Upgrade"));
}

// The starting sword and shield are the items 1 and 2.
TEST_F(HeroPages, ItemsAreListedInOrderAndASaleMovesTheSelectionOn) {
    Start({.Items = {202, 101, 101}}, [](GameData& data) { data.Items.back().Level = 2; });
    Tap("Lobby/Inven");
    // The three items given are numbered 3, 4 and 5 after the starting two, so 5 is the one raised
    // to level 2.
    ASSERT_THAT(ListedItems(), ElementsAre(4, 1, 5, 2, 3));
    EXPECT_EQ(SelectedItem(), 1);
    EXPECT_FALSE(CanPress("Inven/ItemSell")) << "it is worn";

    // Row 2 is item 5. Once it is sold, item 2 moves up into its place and takes the selection.
    Tap(ItemRow(2));
    const std::string price = Text("Inven/ItemSellPriceValue");
    Tap("Inven/ItemSell");
    EXPECT_EQ(Client().Gold(), std::stoi(price));
    EXPECT_EQ(SelectedItem(), 2);

    // Row 3 is now item 3, the last, so no row follows to take the selection.
    Tap(ItemRow(3));
    Tap("Inven/ItemSell");
    EXPECT_THAT(ListedItems(), ElementsAre(4, 1, 2));
    EXPECT_EQ(SelectedItem(), 1) << "after the last row comes the worn weapon";

    // Item 4 was never tapped and still counts as new in the list, yet closing the page is enough
    // to clear the mark in the lobby.
    EXPECT_TRUE(Find(ItemRow(0) + "/New"));
    Tap("Inven/Close");
    EXPECT_FALSE(Find("Lobby/InvenNew"));
    ExpectServerAgrees();
}

TEST_F(HeroPages, ItemsAreWornAndUpgradedWithinTheirLimits) {
    // Index 2 is the first item given, behind the starting sword and shield: item 102 begins one
    // level below its last, 6.
    Start({.Level = 3, .Gold = 100'000, .Items = {102, 103}}, [](GameData& data) { data.Items.at(2).Level = 5; });
    Tap("Lobby/Inven");
    Tap(ItemRow(2));
    // The hero has level 3 and this item asks for 8, so it can be neither worn nor upgraded.
    EXPECT_EQ(Text(ItemRow(2) + "/LockLevel"), "Lv 8");
    EXPECT_FALSE(CanPress("Inven/ItemEquip"));
    EXPECT_FALSE(CanPress("Inven/ItemUpgrade"));

    Tap(ItemRow(1));
    Tap("Inven/ItemEquip");
    EXPECT_TRUE(Find(ItemRow(1) + "/Equip"));
    EXPECT_FALSE(Find(ItemRow(0) + "/Equip"));
    EXPECT_FALSE(CanPress("Inven/ItemEquip"));

    Tap("Inven/ItemUpgrade");
    EXPECT_EQ(Client().GetSlotItem(SlotID::Weapon)->Level, 6);
    EXPECT_LT(Client().Gold(), 100'000);
    EXPECT_FALSE(CanPress("Inven/ItemUpgrade")) << "that was its last level";
    ExpectServerAgrees();
}

TEST_F(HeroPages, ASkillNeedsItsLevelItsParentAndItsPrice) {
    Start({.Level = 8});
    Tap("Lobby/Skill");
    EXPECT_TRUE(Find(SkillRow(101) + "/Select"));
    EXPECT_FALSE(Find(SkillRow(101) + "/Line"));
    EXPECT_EQ(AnchoredRect::Of(*Find("Skill/SkillList")).Size(), Vector2(580, 580));

    // The gems are set before the tap, so that the price and the button shown for the skill go by
    // them. Only the client's amount changes, so nothing is bought here.
    const auto canUnlock = [&](int id, int gems) {
        Client().SetGem(gems);
        Tap(SkillRow(id));
        return CanPress("Skill/SkillUnlock");
    };
    const int price = GameUtil::GetUnlockPrice(SkillData{.ID = 102});
    // One gem short is refused and the exact price is enough.
    EXPECT_FALSE(canUnlock(102, price - 1));
    EXPECT_EQ(ColorOf("Skill/SkillUnlockPriceValue"), Red);
    EXPECT_TRUE(canUnlock(102, price));
    EXPECT_FALSE(Find("Skill/SkillUse"));

    // There are gems to spare, so what holds 106 back is its parent 102, as unlocking that shows.
    EXPECT_FALSE(canUnlock(106, 9999));
    Client().GetSkill(102)->Lock = 0;
    EXPECT_TRUE(canUnlock(106, 9999));

    // With the parent 103 unlocked, only the level is still missing: 8 against 10.
    Client().GetSkill(103)->Lock = 0;
    EXPECT_FALSE(canUnlock(107, 9999));
    EXPECT_EQ(Text(SkillRow(107) + "/LockLevel"), "Lv 10");
}

TEST_F(HeroPages, ASkillIsUnlockedUpgradedPlacedAndThenUsedInAStage) {
    Start({.Level = 5, .Gem = 500});
    Tap("Lobby/Skill");
    Tap(SkillRow(102));
    Tap("Skill/SkillUnlock");
    Tap("Skill/SkillUse");
    EXPECT_EQ(Text(SkillRow(102) + "/UseNum"), "1") << "a skill of the first slot asks for none";
    // Skill 102 takes the first slot from 101 without asking.
    EXPECT_FALSE(Find(SkillRow(101) + "/Use"));

    Tap(SkillRow(104));
    Tap("Skill/SkillUnlock");
    Tap("Skill/SkillUpgrade");
    EXPECT_EQ(Text(SkillRow(104) + "/Level"), "+1");
    Tap("Skill/SkillUse");
    // Closing the popup without a choice must leave the skill unplaced.
    Tap("SkillUsePopup/Close");
    EXPECT_FALSE(Find(SkillRow(104) + "/Use"));
    Tap("Skill/SkillUse");
    Tap("SkillUsePopup/Slot3");
    EXPECT_EQ(Text(SkillRow(104) + "/UseNum"), "3");
    EXPECT_LT(Client().Gem(), 500);
    ExpectServerAgrees();

    Tap("Skill/Close");
    // The third attack button must set off the skill put in slot 3. The wait is short so that the
    // action is still the current one when it is read.
    Play("tap World/Enter\nuntil Stage/Attack3\nwait 2\ntap Stage/Attack3\nwait 0.1");
    EXPECT_EQ(GamePlay::Instance->Hero->ActionSkill, *Client().GetSkill(104));
}

TEST_F(HeroPages, ARefusalChangesNothingAndLeavesThePageUsable) {
    Start({.Level = 2, .Items = {101}});
    // The server knows that there is nothing to pay with.
    Client().SetGold(9999);
    Client().SetGem(9999);
    const std::pair<std::string, std::string> purchases[] = {
        {"Status", "StatusReset"}, {"Inven", "ItemUpgrade"}, {"Skill", "SkillUpgrade"}};
    for (const auto& [page, button] : purchases) {
        SCOPED_TRACE(page);
        Tap("Lobby/" + page);
        // Copied after the false amounts were set, so the refusal must leave even those alone.
        const GameData before = Client().GameData;
        // The client believes it can pay, so the button is live and the refusal has to come from
        // the server.
        ASSERT_TRUE(CanPress(page + "/" + button));
        Tap(page + "/" + button);
        EXPECT_EQ(Client().GameData, before);
        Tap(page + "/Close");
        EXPECT_FALSE(Find(page));
    }
}

TEST_F(HeroPages, AConnectionLostUnderARequestLeadsBackToAWorkingPage) {
    Start({.Level = 2});
    Tap("Lobby/Status");
    // Stopped with the page open, so the upgrade is requested from a server that is gone.
    StopServer();
    Play("allow Cannot connect to\ntap Status/StatusList/[0]/Upgrade\nuntil MessageBox/OK 120");
    EXPECT_EQ(Text("MessageBox/Text"), GameUtil::GetString("disconnect"));

    StartServerAgain();
    Tap("MessageBox/OK");
    SignIn();
    Tap("Lobby/Status");
    Tap("Status/StatusList/[0]/Upgrade");
    // Level 1 and not 2: the upgrade lost with the connection did not count, and its point could
    // be spent again.
    EXPECT_EQ(Text("Status/StatusList/[0]/Level"), "1");
    ExpectServerAgrees();
}

} // namespace
} // namespace Valdrenne::Game
