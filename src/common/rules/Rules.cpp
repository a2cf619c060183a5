#include "common/rules/Rules.h"

#include "base/Etc.h"
#include "base/Text.h"
#include "common/records/GameValue.h"

#include <limits>

namespace Valdrenne::Common::Rules {
namespace {

/// The row's price times the next level, times `factor`, over `divisor`.
template <class Row>
int Price(const Row& row, int level, int factor = 1, int divisor = 1) {
    if (!row) {
        return 1;
    }
    const double price = static_cast<double>(row->Price) * (level + 1.0) * factor / divisor;
    return static_cast<int>(std::clamp<double>(price, 0, std::numeric_limits<int>::max()));
}

} // namespace

std::string GetConstValue(const Tables& tables, std::string_view key) {
    const auto row = tables.TableConst.Get(key);
    return row ? row->Value : "";
}

int GetConstValueInt(const Tables& tables, std::string_view key) {
    return Text::ParseNumber<int>(GetConstValue(tables, key)).value_or(0);
}

std::int64_t GetConstValueLong(const Tables& tables, std::string_view key) {
    return Text::ParseNumber<std::int64_t>(GetConstValue(tables, key)).value_or(0);
}

int GetUpgradePrice(const Tables& tables, const ItemData& item) {
    return Price(tables.TableItem.Get(item.ID), item.Level);
}

int GetSellPrice(const Tables& tables, const ItemData& item) {
    return Price(tables.TableItem.Get(item.ID), item.Level, 1, 3);
}

int GetUpgradePrice(const Tables& tables, const SkillData& skill) {
    return Price(tables.TableSkill.Get(skill.ID), skill.Level);
}

int GetUnlockPrice(const Tables& tables, const SkillData& skill) {
    return Price(tables.TableSkill.Get(skill.ID), skill.Level, 3);
}

int GetLevel(const Tables& tables, int exp) {
    int level = 0;
    for (const auto& row : tables.TableLevel.Datas()) {
        if (row->ExpTotal <= exp) {
            level = row->Level;
        }
    }
    return level;
}

int GetMaxLevel(const Tables& tables) {
    return tables.TableLevel.Count() > 0 ? tables.TableLevel.Datas().back()->Level : 0;
}

int GetMaxExp(const Tables& tables) {
    return tables.TableLevel.Count() > 0 ? tables.TableLevel.Datas().back()->ExpTotal : 0;
}

int GetExpNext(const Tables& tables, int level) {
    const auto row = tables.TableLevel.Get(level);
    return row ? row->Exp : 0;
}

int GetExpTotal(const Tables& tables, int level) {
    const auto row = tables.TableLevel.Get(level);
    return row ? row->ExpTotal : 0;
}

int GetStatusPoints(const GameData& data) {
    std::int64_t invested = 0;
    for (const StatusData& status : data.Status) {
        invested += status.Level;
    }
    return invested < data.Level ? static_cast<int>(data.Level - 1 - invested) : 0;
}

void SetItemOption(const Tables& tables, ItemData& item, RandomGenerator& random) {
    const auto row = tables.TableItem.Get(item.ID);
    if (!row) {
        return;
    }
    for (const auto& value : tables.TableValue.FindAll(GameValue::ValueTypeItem, item.ID)) {
        item.Values.push_back({value->Value, value->Base, value->Add, false});
    }

    const auto& pool = tables.TableValue.FindAll(GameValue::ValueTypeOption, row->OptionID);
    const auto equalWeight = [](const auto&) { return 1.0f; };
    for (const auto& pick : Util::Etc::GetRandomItems(pool, equalWeight, row->OptionCount, random)) {
        if (const auto same = std::ranges::find(item.Values, pick->Value, &ValueData::Value);
            same != item.Values.end()) {
            same->Base += pick->Base;
            same->Add += pick->Add;
        } else {
            item.Values.push_back({pick->Value, pick->Base, pick->Add, true});
        }
    }
}

} // namespace Valdrenne::Common::Rules
