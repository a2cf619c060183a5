/*
 * Checks the rules' helper functions: texts and descriptions, status values, floor search and
 * short number forms. The tests that need tables fill in a few rows first, so the expected texts
 * follow from numbers visible in the test. The unit functions need no client and run without the
 * fixture.
 */
#include "game/rules/GameUtil.h"

#include "support/ClientTest.h"

namespace Valdrenne::Game {
namespace {

using namespace GameUtil;
using GameUtilTest = Testing::ClientTest;

TEST_F(GameUtilTest, TextsFollowTheLanguageAndShowAMissingKey) {
    Fill(tables_.TableString, R"([{"ID": "Hello", "English": "Hello", "Korean": "안녕"}])");
    // The key is found despite its different case. Language 14 has no text in this row, so the key
    // is shown in brackets.
    for (const auto& [language, text] : {std::pair{10, "Hello"}, {42, "Hello"}, {23, "안녕"}, {14, "(HELLO)"}}) {
        client_->Settings.Language = language;
        EXPECT_EQ(GetString("HELLO"), text) << language;
    }
    EXPECT_EQ(GetString("Nowhere", "else"), "else");
    EXPECT_EQ(GetSkillDescCommand("a qd"), "<sprite=0> <sprite=5>");
}

TEST_F(GameUtilTest, DescriptionsShowTheNextLevelWhileThereIsOne) {
    Fill(tables_.TableString, R"([{"ID": "sword", "English": "Sword"}, {"ID": "itemgrade2", "English": "Fine"},
        {"ID": "value_attack", "English": "Attack {0}"}, {"ID": "value_hp", "English": "HP {0}"}])");
    Fill(tables_.TableItem, R"([{"ID": 101, "Name": "sword", "Grade": 2, "Level": 2}])");
    ItemData item{.ID = 101, .Level = 1, .Values = {{ValueType::Attack, 10, 2, false}, {ValueType::HP, 5, 0, true}}};
    const TableItem::Row row = tables_.TableItem.Get(101);

    // Attack is 10 + 2 · 1 = 12 now and 14 at level 2. HP gains nothing per level and shows no
    // next value.
    EXPECT_EQ(GetItemDesc(&item, row), "<size=120%>Sword +1</size>\n<color=#3F76DD>Fine</color>\n\n"
                                       "<color=#FFFFFF><size=120%>Attack 12<size=80%> > 14</size></size></color>\n"
                                       "<color=#00BB00>HP 5</color>\n");
    // The row ends at level 2, so there is no next level to show.
    item.Level = 2;
    EXPECT_EQ(GetItemDesc(&item, row).find("<size=80%>"), std::string::npos);
    EXPECT_EQ(GetItemDesc(&item, nullptr), "");

    Fill(tables_.TableSkill, R"([{"ID": 7, "Name": "sword", "Level": 1}])");
    Fill(tables_.TableValue, R"([{"Type": "Skill", "ID": 7, "Value": "Attack", "Base": 3, "Add": 1}])");
    const SkillData skill{.ID = 7};
    // A new skill shows 3 + 1 · 0 = 3 and, for level 1, 4.
    EXPECT_EQ(GetSkillDesc(&skill, tables_.TableSkill.Get(7)),
              "<size=120%>Sword</size>\n\nAttack 3<size=80%> > 4</size>\n");
}

TEST_F(GameUtilTest, EachValueTypeReachesTheStatusFieldOfItsName) {
    for (int number = 0; number <= 22; ++number) {
        const auto type = static_cast<ValueType>(number);
        ActorStatus status;
        AddStatus(status, type, 150);

        // A default status written as JSON serves as the list of field names. A type without a
        // field of its name must leave the status unchanged.
        const Json expected = WriteJson(ActorStatus());
        ActorStatus wanted;
        if (expected.Find(EnumName(type))) {
            // Damage is a factor given in percent, so 150 becomes 1.5; the others are added as
            // they are.
            const std::string amount = type == ValueType::Damage ? "1.5" : "150";
            ReadJson(wanted, Json::Parse("{\"" + std::string(EnumName(type)) + "\": " + amount + "}"));
        }
        EXPECT_EQ(status, wanted) << number;
    }
}

TEST_F(GameUtilTest, FloorIsFoundFromTwoAboveToThreeBelow) {
    Spawn(R"({"Layer": "Floor", "Components": {"BoxCollider": {"Center": [0, -0.5, 0], "Size": [4, 1, 4]}}})");
    // The top of the box is at y = 0. From 2.9 the search reaches down to -0.1, and from -1.9 it
    // starts at 0.1, so both hit it. From 4 it ends at 1, and the place comes back unchanged.
    EXPECT_NEAR(GetFloorPos({0, 2.9f, 0}).y, 0, 0.01f);
    EXPECT_NEAR(GetFloorPos({0, -1.9f, 0}).y, 0, 0.01f);
    EXPECT_EQ(GetFloorPos({0, 4, 0}).y, 4);
}

TEST(GameUtilUnits, LargeNumbersAreShortened) {
    EXPECT_EQ(GetUnitValueString(999, 2), "999");
    EXPECT_EQ(GetUnitValueString(1000, 0), "1A");
    EXPECT_EQ(GetUnitValueString(2'500'000, 2), "2.50B");
    // The largest value is about 9.2 · 10^18. The next step after 10^18 would be 10^21, which no
    // longer fits, so the search must stop before it.
    EXPECT_EQ(UnitBase(std::numeric_limits<std::int64_t>::max()), 1'000'000'000'000'000'000);
    EXPECT_EQ(GetUnitName(std::numeric_limits<double>::infinity()), "");
}

} // namespace
} // namespace Valdrenne::Game
