/*
 * Bakes a tiny content folder and compares the faults that come back with the expected ones. The
 * fixture writes one sound row per table together with the assets those rows point at; a test then
 * spoils a cell or removes an asset and bakes again. The bakes of one test share their content and
 * output folders, so a spoilt table has to be restored before the next bake.
 */
#include "bake/Steps.h"
#include "bake/core/Baker.h"
#include "base/reflect/Json.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

#include <map>

namespace Valdrenne::Bake {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Gives all languages the same text, so that no cell is empty and the placeholders agree until a
// test changes one.
Json Translated(const char* id, const char* text) {
    Json row;
    row.Set("ID", id);
    for (const char* language : {"English", "Korean", "Japanese", "French", "German", "Spanish", "Italian", "Thai",
                                 "Vietnamese", "Indonesian", "ChineseSimplified", "ChineseTraditional"}) {
        row.Set(language, text);
    }
    return row;
}

/// A sound set of tables, of one row each.
class TableCheckTest : public testing::Test {
protected:
    TableCheckTest() {
        const std::set<std::string> needed{"Table", "Copy", "TableCheck"};
        std::erase_if(steps_, [&](const Step& step) { return !needed.contains(step.Name); });
        for (const auto& [table, row] : rows_) {
            Write(table, row);
        }
        for (const char* asset : {"Icon/Item/A.png", "Item/A.json", "Icon/Skill/A.png", "Actor/Action/A.json",
                                  "Actor/A.json", "Scene/A.json", "Image/Map/A.png"}) {
            content_.Write(asset, "{}");
        }
    }

    void Write(const std::string& table, const Json& row) {
        content_.Write("tables/" + table + ".json", '[' + row.ToText() + ']');
    }

    std::vector<std::string> Faults() { return BakeContent({content_.Path(), out_.Path()}, steps_, 4).Errors; }

    // Bakes with one cell replaced, then puts the sound row back; without that, the next case
    // would report this fault as well.
    std::vector<std::string> FaultsWith(const std::string& table, const std::string& column, const char* cell) {
        Json row = rows_.at(table);
        row.Set(column, cell);
        Write(table, row);
        const std::vector<std::string> faults = Faults();
        Write(table, rows_.at(table));
        return faults;
    }

    // The rows depend on each other and on the constructor's files: the reward asks for a Ring of
    // grade 1, which TableItem supplies, and the icon "a" finds Icon/Item/A.png although the case
    // differs.
    const std::map<std::string, Json> rows_{
        {"TableString", Translated("count", "{0} of {1}")},
        {"TableStringItem", Translated("name", "Name")},
        {"TableStringServer", Translated("news", "News")},
        {"TableItem",
         Json::Parse(R"({"ID": 1, "Name": "Name", "Icon": "a", "Model": "A", "Type": "Ring", "Grade": 1})")},
        {"TableSkill", Json::Parse(R"({"ID": 1, "Name": "name", "Icon": "A", "Action": "A"})")},
        {"TableMonster", Json::Parse(R"({"ID": 1, "Name": "name", "Model": "A"})")},
        {"TableStage", Json::Parse(R"({"ID": 1, "Name": "name", "Image": "A"})")},
        {"TableStatus", Json::Parse(R"({"ID": 1, "Name": "name"})")},
        {"TableMap", Json::Parse(R"({"ID": 1, "Map": "A"})")},
        {"TableReward", Json::Parse(R"({"ID": 1, "Reward": "Item", "ItemType": "Ring", "ItemGrade": 1})")},
    };
    std::vector<Step> steps_ = ContentSteps();
    Testing::TempFolder content_;
    Testing::TempFolder out_;
};

TEST_F(TableCheckTest, NamesFileRowAndColumnOfEachFault) {
    // A translation may reorder its placeholders and an item may go without a model, whereas an
    // empty icon is a fault below.
    EXPECT_THAT(FaultsWith("TableString", "Korean", "{1} 중 {0}"), IsEmpty());
    EXPECT_THAT(FaultsWith("TableItem", "Model", ""), IsEmpty());

    // "{0} von {0}" has the right number of placeholders but lacks {1}. "Count" collides with
    // "count" of another file, so keys are compared across string tables and without regard to
    // case.
    const struct {
        const char* Table;
        const char* Column;
        const char* Cell;
        const char* Fault;
    } cases[] = {
        {"TableString", "Thai", " ", "tables/TableString.json, row 1 (count), Thai: the cell is empty"},
        {"TableString", "German", "{0} von {0}", "German: the placeholders differ"},
        {"TableStringItem", "French", "Nom {0", "French: the placeholders differ"},
        {"TableStringServer", "ID", "Count", "ID: the key is taken by tables/TableString.json, row 1"},
        {"TableStatus", "Name", "lost", "TableStatus.json, row 1 (1), Name: there is no text \"lost\""},
        {"TableItem", "Icon", "", "Icon: there is no asset"},
        {"TableItem", "Model", "B", "Model: there is no asset Item/B.json"},
        {"TableMap", "Map", "B", "Map: there is no asset Scene/B.json"},
        {"TableReward", "ItemType", "Boots", "ItemType: there is no Boots of grade 1"},
    };
    for (const auto& [table, column, cell, fault] : cases) {
        EXPECT_THAT(FaultsWith(table, column, cell), ElementsAre(HasSubstr(fault)));
    }
}

TEST_F(TableCheckTest, NoticesAnAssetThatWasRemoved) {
    ASSERT_THAT(Faults(), IsEmpty());
    // The tables have not changed since the first bake into the same output folder, so a check
    // that ran for changed tables alone would miss this.
    std::filesystem::remove(content_.Path() / "Actor/A.json");
    EXPECT_THAT(Faults(), ElementsAre(HasSubstr("TableMonster.json, row 1 (1), Model")));
}

} // namespace
} // namespace Valdrenne::Bake
