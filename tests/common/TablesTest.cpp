/*
 * Loads tables from short JSON texts and checks which rows they keep and how these are found. Load
 * appends rows to those already there and enters them by key; Get goes by key, while Find and
 * FindAll search the rows. Clear empties a table before it is filled anew, and loading without it
 * keeps the old rows.
 */
#include "common/tables/Tables.h"

#include "support/LogCapture.h"

#include <gmock/gmock.h>

namespace Valdrenne::Common {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;

TEST(Tables, LoadingAppendsAndALaterRowTakesTheKey) {
    const Testing::LogCapture log;
    TableReward table;
    table.Load("");
    table.Load("[]");
    table.Load(R"([{"Type":"Monster","ID":1,"Rate":10,"Reward":4,"ItemType":11}, null, {"ID":2}])");
    table.Load(R"([{"Type":"Monster","ID":1,"Rate":20}])");
    // The numbers are the rows held after the load and the items in the text. The second text has
    // three items, but null adds no row, giving 2 and 3. Empty text logs nothing.
    EXPECT_THAT(log.Infos(), ElementsAre(EndsWith("] TableReward.Data(0 0)"), EndsWith("] TableReward.Data(2 3)"),
                                         EndsWith("] TableReward.Data(3 1)")));

    const auto isFirstMonster = [](const TableReward::Data& row) { return row.Type == "Monster" && row.ID == 1; };
    EXPECT_EQ(table.Get(1)->Rate, 20);
    EXPECT_EQ(table.Get(3), nullptr);
    // Find gives the earliest match, while Get above gives the row that took the key last.
    EXPECT_EQ(table.Find(isFirstMonster)->ItemType, ItemType::Weapon);
    EXPECT_THAT(table.FindAll(isFirstMonster), ElementsAre(table.Values()[0], table.Values()[2]));
}

TEST(Tables, AFailureIsLoggedAndKeepsTheRowsSoFar) {
    // The number includes the "earlier" row. An item that cannot be decoded rejects its whole
    // text, even the good row before it. The last text decodes but stops part way, after two of
    // its four rows were added.
    const std::pair<const char*, int> cases[]{
        {"not json", 1},
        {"null", 1},
        {R"({"ID":"a"})", 1},
        {R"([{"ID":"a"}, {"ID":[]}])", 1},
        {R"([{"id":"a"}, {"ID":""}, {"Value":"no id"}, {"ID":"unreached"}])", 3},
    };
    for (const auto& [text, count] : cases) {
        const Testing::LogCapture log;
        TableConst table;
        table.Load(R"([{"ID":"earlier"}])");
        table.Load(text);
        EXPECT_EQ(table.Count(), count) << text;
        EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("] TableConst.Data "))) << text;
    }
}

// Keys are lowered on loading but not in Get, so callers have to pass lower case.
TEST(Tables, TextsAreKeyedInLowerCase) {
    TableString table;
    table.Load(R"([{"ID":"AuthFailed","Korean":"실패"}])");
    EXPECT_EQ(table.Get("AuthFailed"), nullptr);
    EXPECT_EQ(table.Get("authfailed")->Korean, "실패");
}

// Compares the lookup by type and ID with a plain search. The row loaded before Clear must not
// return, and rows from both later loads must be found together.
TEST(Tables, TheValueIndexAgreesWithASearchAcrossLoadsAndClears) {
    TableValue table;
    table.Load(R"([{"Type":"Item","ID":1,"Value":1,"Base":-1}])");
    table.Clear();
    table.Load(R"([{"Type":"Item","ID":1,"Value":4,"Base":1}, {"Type":"Skill","ID":1,"Value":1,"Base":2}])");
    table.Load(R"([{"Type":"Item","ID":2}, {"Type":"Item","ID":1,"Value":1,"Base":3},
                   {"Type":"Item","ID":1,"Value":1,"Base":4}])");
    for (const char* type : {"Item", "Skill", "Trap"}) {
        for (int id = 0; id <= 2; ++id) {
            EXPECT_EQ(table.FindAll(type, id),
                      table.FindAll([&](const auto& row) { return row.Type == type && row.ID == id; }));
        }
    }
    EXPECT_EQ(table.Find("Item", 1, ValueType::Attack)->Base, 3);
    EXPECT_EQ(table.Find("Item", 1, ValueType::Fire), nullptr);
    // None of these rows gives its own key, so they share 0 and the last one holds it.
    EXPECT_EQ(table.Get(0)->Base, 4);
}

TEST(Tables, InstancesAreSeparateAndHeldRowsSurviveAClear) {
    Tables tables;
    for (const Tables::File& file : tables.Files()) {
        file.Table->Load(R"([{"ID":1,"Name":"kept"}])");
    }
    // Three of the files feed TableValue, so one row through each file makes three. The shared
    // instance stays empty.
    EXPECT_EQ(tables.TableValue.Count(), 3);
    EXPECT_EQ(Tables::Instance().TableValue.Count(), 0);

    // A held Row keeps its data alive after the table lets go of it.
    const TableStage::Row held = tables.TableStage.Get(1);
    tables.Clear();
    for (const Tables::File& file : tables.Files()) {
        EXPECT_EQ(file.Table->Count(), 0) << file.Name;
    }
    EXPECT_EQ(held->Name, "kept");
}

} // namespace
} // namespace Valdrenne::Common
