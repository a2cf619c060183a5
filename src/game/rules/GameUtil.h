#pragma once

#include "base/math/Vector3.h"
#include "common/records/ActorStatus.h"
#include "common/records/GameData.h"
#include "common/tables/Tables.h"
#include "game/Prelude.h"

namespace Valdrenne::Engine {
class Animator;
class SceneObject;
} // namespace Valdrenne::Engine

/// The game's rules and texts, over `Tables::Instance()`. A lookup that misses gives an empty text, 0 or null.
namespace Valdrenne::Game::GameUtil {

// --- Texts

/// The text in the player's language; a key's letter case is ignored.
std::string GetStringData(std::string_view id);
/// A missing text shows as its key in parentheses.
std::string GetString(std::string_view id);
std::string GetString(std::string_view id, std::string_view def);

std::string GetStageText(const TableStage::Data& stage, int level);
/// A coloured line, for grades 1 to 5.
std::string GetItemGradeText(int grade);
/// Rich text with the present values, and those of the next level while there is one.
std::string GetItemDesc(const ItemData* item, const TableItem::Row& row);
std::string GetSkillDesc(const SkillData* skill, const TableSkill::Row& row);
/// Turns the letters a, b, x, y, p and d into button pictures, keeps blanks and drops the rest.
std::string GetSkillDescCommand(std::string_view text);
/// Without blanks and tabs.
std::string GetNameString(std::string_view text);
int GetNumByObjectName(const SceneObject* object);

// --- Constants

std::string GetConstValue(std::string_view key);
int GetConstValueInt(std::string_view key);
std::int64_t GetConstValueLong(std::string_view key);

// --- Values and status sums

/// Valid until the tables are reloaded.
const TableValue::Rows& GetValues(std::string_view type, int id);
TableValue::Row GetValue(std::string_view type, int id, ValueType value);

/// `Damage` is a percentage and multiplies; the others add.
void AddStatus(ActorStatus& status, ValueType type, float value);
void AddStatus(ActorStatus& status, const std::vector<ValueData>& values, int level);
void AddStatus(ActorStatus& status, const TableValue::Rows& values, int level);
void AddStatus(ActorStatus& status, const std::vector<StatusData>& invested);
void AddStatus(ActorStatus& status, const ItemData& item);
void AddStatus(ActorStatus& status, const SkillData& skill);
void AddStatus(ActorStatus& status, const TableMonster::Data& monster, int level);

// --- Prices: gold for items, gems for skills; 1 when the table has no row

int GetUpgradePrice(const ItemData& item);
int GetSellPrice(const ItemData& item);
int GetUpgradePrice(const SkillData& skill);
int GetUnlockPrice(const SkillData& skill);

// --- Levels

int GetLevel(int exp);
int GetMaxLevel();
int GetMaxExp();
/// From this level to the next.
int GetExpNext(int level);
/// At which this level begins.
int GetExpTotal(int level);

// --- Items and the world

/// Gives a new item its base values and rolls its options.
void SetItemOption(ItemData& item);
/// Any item of the reward's type and grade; 0 for a reward of another kind.
int GetRandomItemID(const TableReward::Data& reward);
/// The floor from 2 above to 3 below the position, or else the position.
Vector3 GetFloorPos(Vector3 position);
/// From the state's start, if the animator is running.
void PlayAnim(SceneObject* object, std::string_view state);
void PlayAnim(Animator* animator, std::string_view state);

// --- Large numbers in short: 2,500,000 is 2.5 "B"

inline constexpr int Unit = 1000;
inline constexpr std::string_view UnitNames[] = {"",  "A", "B", "C", "D", "E", "F", "G", "H", "I",
                                                 "J", "K", "L", "M", "N", "O", "P", "Q", "R"};

/// How many powers of `Unit` the value reaches.
int UnitCount(double value);
/// The largest of them, or 1.
double UnitBase(double value);
std::int64_t UnitBase(std::int64_t value);
double GetUnitValue(double value);
double GetUnitValue(std::int64_t value);
std::string GetUnitName(double value);
/// `depth` is the number of decimals, up to 2.
std::string GetUnitValueString(double value, int depth);

} // namespace Valdrenne::Game::GameUtil
