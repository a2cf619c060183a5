#pragma once

#include "common/records/Enums.h"
#include "common/tables/Table.h"

namespace Valdrenne::Common {

struct TableLevelRow {
    static void Describe(TypeBuilder<TableLevelRow>& type);

    int Level = 0;
    int Exp = 0;      ///< From this level to the next.
    int ExpTotal = 0; ///< At which this level begins.
};

/// Character levels, in ascending order.
class TableLevel final : public TableT<TableLevelRow, int> {
public:
    TableLevel() : TableT("TableLevel.Data") {}

private:
    int GetKey(const Data& row) const override { return row.Level; }
};

struct TableStatusRow {
    static void Describe(TypeBuilder<TableStatusRow>& type);

    int ID = 0;
    std::string Name; ///< A string-table key.
    ValueType Type = ValueType::None;
    int Level = 0; ///< The highest.
    int Base = 0;
    int Add = 0;
};

/// What status points can raise. At level L a status is worth `Base + Add * L`.
class TableStatus final : public TableT<TableStatusRow, int> {
public:
    TableStatus() : TableT("TableStatus.Data") {}

private:
    int GetKey(const Data& row) const override { return row.ID; }
};

struct TableItemRow {
    static void Describe(TypeBuilder<TableItemRow>& type);

    int ID = 0;
    std::string Name;  ///< A string-table key.
    std::string Desc;  ///< A string-table key.
    std::string Icon;  ///< In "Icon/Item".
    std::string Model; ///< In "Item".
    ItemType Type = ItemType::None;
    int Stack = 0; ///< 1 if it stacks and shows a count.
    int Grade = 0;
    int Level = 0;       ///< The highest upgrade level.
    int LockLevel = 0;   ///< The character level needed to equip or upgrade it.
    int OptionID = 0;    ///< The `TableValue` id of its options.
    int OptionCount = 0; ///< How many options are rolled.
    int Price = 0;       ///< The base of upgrade and sale prices, in gold.
};

class TableItem final : public TableT<TableItemRow, int> {
public:
    TableItem() : TableT("TableItem.Data") {}

private:
    int GetKey(const Data& row) const override { return row.ID; }
};

struct TableSkillRow {
    static void Describe(TypeBuilder<TableSkillRow>& type);

    /// The kinds of `Slot` other than 0, which never fits an attack slot.
    static constexpr int FirstSlotOnly = 1; ///< Goes on the first attack slot.
    static constexpr int AnySlot = 2;       ///< Goes on the attack slot the player chooses.

    int ID = 0;
    int Parent = 0;   ///< To be unlocked first; 0 for none.
    int X = 0;        ///< Its column in the tree.
    int Y = 0;        ///< Its row in the tree.
    std::string Name; ///< A string-table key.
    std::string Desc; ///< A string-table key.
    std::string Icon; ///< In "Icon/Skill".
    int Def = 0;
    int Slot = 0;       ///< Which attack slots it fits: 0, `FirstSlotOnly` or `AnySlot`.
    int Level = 0;      ///< The highest.
    int LockLevel = 0;  ///< The character level needed.
    std::string Action; ///< In "Actor/Action".
    int Price = 0;      ///< The base price in gems; 0 if it cannot be unlocked or upgraded.
};

class TableSkill final : public TableT<TableSkillRow, int> {
public:
    TableSkill() : TableT("TableSkill.Data") {}

private:
    int GetKey(const Data& row) const override { return row.ID; }
};

struct TableAchievementRow {
    static void Describe(TypeBuilder<TableAchievementRow>& type);

    int ID = 0;
    std::string Name;
    std::string Type;
    std::string Condition;
    std::string RewardType;
    int RewardValue = 0;
};

/// No file feeds this table.
class TableAchievement final : public TableT<TableAchievementRow, int> {
public:
    TableAchievement() : TableT("TableAchievement.Data") {}

private:
    int GetKey(const Data& row) const override { return row.ID; }
};

} // namespace Valdrenne::Common
