/*
 * Cross-checks the source tables against each other and against the baked files. Each table is
 * read into rows that remember their place, and every fault is reported to the job with that place
 * and the column. The text tables go first, because the keys they yield are what the names in
 * other tables are looked up in. The checks for assets and rewards depend on neither. Lists at the
 * top say which tables and columns take part.
 */
#include "bake/steps/TableCheck.h"

#include "base/Format.h"
#include "base/Text.h"
#include "base/reflect/Json.h"

#include <algorithm>
#include <map>

namespace Valdrenne::Bake {
namespace {

/// The game merges these into one table, so a key may appear in only one of them.
constexpr std::string_view StringTables[] = {"TableString", "TableStringItem", "TableStringServer"};

// Each is a column of the text tables. English is in the list too, so that an empty English cell
// is reported.
constexpr std::string_view Languages[] = {"English",    "Korean",     "Japanese",          "French",
                                          "German",     "Spanish",    "Italian",           "Thai",
                                          "Vietnamese", "Indonesian", "ChineseSimplified", "ChineseTraditional"};

/// The tables whose rows have an `ID` of their own, and a `Name` that the player sees.
constexpr std::string_view NamedTables[] = {"TableItem", "TableSkill", "TableMonster", "TableStage", "TableStatus"};

struct AssetColumn {
    std::string_view Table;
    std::string_view Column;
    std::string_view File; ///< The baked file, with the cell for "{0}".
    bool Optional = false;
};

// A cell is put in place of "{0}": the Icon "Sword" in TableItem asks for "Icon/Item/Sword.png".
// An entry marked `true` accepts an empty cell.
constexpr AssetColumn AssetColumns[] = {
    {"TableItem", "Icon", "Icon/Item/{0}.png"},   {"TableItem", "Model", "Item/{0}.json", true},
    {"TableSkill", "Icon", "Icon/Skill/{0}.png"}, {"TableSkill", "Action", "Actor/Action/{0}.json"},
    {"TableMonster", "Model", "Actor/{0}.json"},  {"TableMap", "Map", "Scene/{0}.json"},
    {"TableStage", "Image", "Image/Map/{0}.png"},
};

struct Row {
    std::string Place; ///< File and row, for messages.
    Json Cells;

    /// Empty for a column that the row leaves out.
    std::string Cell(std::string_view column) const {
        const Json* cell = Cells.Find(column);
        if (!cell || cell->IsNull()) {
            return {};
        }
        // A number is compared by its JSON text, so an ID of 7 and one of "7" are the same key.
        return cell->IsText() ? cell->AsText() : cell->ToText();
    }
};

/// Sorted, because a language may need them in another order. A brace without its partner counts as one too.
std::multiset<std::string> Placeholders(std::string_view text) {
    // Repeats are kept: "{0} {0}" does not match "{0}".
    std::multiset<std::string> found;
    for (std::size_t at = text.find_first_of("{}"); at != std::string_view::npos; at = text.find_first_of("{}", at)) {
        // In "{0} of {1}" this finds "{0}", then "{1}". A "}" met first is its own partner and
        // gives length 1, as does a "{" with no "}" after it, so `at` moves on every time.
        const std::size_t close = text.find('}', at);
        const std::size_t length = close == std::string_view::npos ? 1 : close - at + 1;
        found.emplace(text.substr(at, length));
        at += length;
    }
    return found;
}

// Holds the job and the text keys for one run of the checks.
class TableChecker {
public:
    explicit TableChecker(Job& job) : job_(job) {}

    void CheckStrings() {
        for (const std::string_view table : StringTables) {
            for (const Row& row : Rows(table)) {
                // One map serves all the text tables, so a key repeated in another table is caught
                // as well.
                ClaimKey(row, textKeys_);
                CheckTranslations(row);
            }
        }
    }

    /// Needs the keys that `CheckStrings` gathers.
    void CheckNames() {
        for (const std::string_view table : NamedTables) {
            // A fresh map for each table: an item and a skill may have the same ID.
            Keys ids;
            for (const Row& row : Rows(table)) {
                ClaimKey(row, ids);
                // An empty name fails as well, since `ClaimKey` never stores an empty key.
                if (const std::string name = row.Cell("Name"); !textKeys_.contains(Text::ToLower(name))) {
                    Fail(row, "Name", Format("there is no text \"{0}\"", name));
                }
            }
        }
    }

    void CheckAssets() {
        std::set<std::string> files;
        for (const std::string& file : job_.Baked().Files) {
            // Both sides of the lookup are lowered, so a difference in case alone is no fault.
            files.insert(Text::ToLower(file));
        }
        for (const AssetColumn& column : AssetColumns) {
            for (const Row& row : Rows(column.Table)) {
                const std::string name = row.Cell(column.Column);
                const std::string file = Format(column.File, name);
                // An empty cell in a required column is not skipped: it asks for a file such as
                // "Icon/Item/.png" and is reported when there is none.
                if (!(name.empty() && column.Optional) && !files.contains(Text::ToLower(file))) {
                    Fail(row, column.Column, "there is no asset " + file);
                }
            }
        }
    }

    void CheckRewards() {
        const std::vector<Row> items = Rows("TableItem");
        for (const Row& reward : Rows("TableReward")) {
            const std::string type = reward.Cell("ItemType");
            const std::string grade = reward.Cell("ItemGrade");
            // Type and grade must match in one and the same item, and here case counts.
            const auto fits = [&](const Row& item) { return item.Cell("Type") == type && item.Cell("Grade") == grade; };
            // Rows that give something other than an item are not looked at.
            if (reward.Cell("Reward") == "Item" && std::ranges::none_of(items, fits)) {
                Fail(reward, "ItemType", Format("there is no {0} of grade {1}", type, grade));
            }
        }
    }

private:
    /// The place of the row that has each key. Keys are in lower case: the game ignores case.
    using Keys = std::map<std::string, std::string>;

    // Reads and parses the table anew on each call, so a caller that needs the rows repeatedly
    // should keep them, as `CheckRewards` does.
    std::vector<Row> Rows(std::string_view table) {
        const std::string file = Format("tables/{0}.json", table);
        Json list = Json::Parse(job_.Read(file));
        std::vector<Row> rows;
        for (Json& cells : list.AsArray()) {
            Row row{.Cells = std::move(cells)};
            // Made after the cells are in the row, because it reads the ID from them. The row is
            // not in the list yet, hence the 1 added: the first reads "tables/TableItem.json, row
            // 1 (7)" for an ID of 7.
            row.Place = Format("{0}, row {1} ({2})", file, rows.size() + 1, row.Cell("ID"));
            rows.push_back(std::move(row));
        }
        return rows;
    }

    // The first row to use a key keeps it, since `emplace` does not overwrite: a third row with
    // the same key is told of the first, not the second.
    void ClaimKey(const Row& row, Keys& keys) {
        const std::string key = Text::ToLower(row.Cell("ID"));
        if (key.empty()) {
            Fail(row, "ID", "the cell is empty");
        } else if (const auto [owner, added] = keys.emplace(key, row.Place); !added) {
            Fail(row, "ID", "the key is taken by " + owner->second);
        }
    }

    void CheckTranslations(const Row& row) {
        // English sets the pattern: a text with "{0}" and "{1}" needs both in every language, in
        // any order.
        const auto expected = Placeholders(row.Cell("English"));
        for (const std::string_view language : Languages) {
            const std::string text = row.Cell(language);
            if (Text::Trim(text).empty()) {
                Fail(row, language, "the cell is empty");
            } else if (Placeholders(text) != expected) {
                Fail(row, language, "the placeholders differ from the English");
            }
        }
    }

    void Fail(const Row& row, std::string_view column, std::string_view fault) {
        job_.Fail(Format("{0}, {1}: {2}", row.Place, column, fault));
    }

    Job& job_;
    Keys textKeys_;
};

} // namespace

void CheckTables(Job& job) {
    TableChecker checker(job);
    checker.CheckStrings();
    checker.CheckNames();
    checker.CheckAssets();
    checker.CheckRewards();
}

} // namespace Valdrenne::Bake
