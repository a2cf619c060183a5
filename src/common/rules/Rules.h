#pragma once

#include "base/Random.h"
#include "common/records/GameData.h"
#include "common/tables/Tables.h"

/// The rules on which client and server must agree. Each side passes its own tables and generator.
namespace Valdrenne::Common::Rules {

/// A `TableConst` value; "" when there is none.
std::string GetConstValue(const Tables& tables, std::string_view key);
/// 0 when the value is missing or not a number.
int GetConstValueInt(const Tables& tables, std::string_view key);
std::int64_t GetConstValueLong(const Tables& tables, std::string_view key);

// Prices are in gold for items and in gems for skills; 1 when the table has no row.
int GetUpgradePrice(const Tables& tables, const ItemData& item);
int GetSellPrice(const Tables& tables, const ItemData& item);
int GetUpgradePrice(const Tables& tables, const SkillData& skill);
int GetUnlockPrice(const Tables& tables, const SkillData& skill);

/// The level that a total of experience amounts to; 0 when it is below the first row.
int GetLevel(const Tables& tables, int exp);
int GetMaxLevel(const Tables& tables);
int GetMaxExp(const Tables& tables);
/// The experience from this level to the next, and the total at which it begins; 0 for an unknown level.
int GetExpNext(const Tables& tables, int level);
int GetExpTotal(const Tables& tables, int level);

/// One point for each level after the first, less those invested; never negative.
int GetStatusPoints(const GameData& data);

/// Gives a new item its base values and rolls its options. An option that repeats a value adds to it.
void SetItemOption(const Tables& tables, ItemData& item, RandomGenerator& random);

} // namespace Valdrenne::Common::Rules
