#pragma once

#include "common/records/Enums.h"
#include "common/tables/Table.h"

namespace Valdrenne::Common {

struct TableStageRow {
    static void Describe(TypeBuilder<TableStageRow>& type);

    int ID = 0;
    std::string Type;  ///< `GameValue::StageTypeStage` or `StageTypeRace`.
    int Open = 0;      ///< 1 when playable.
    int MapCount = 0;  ///< How many levels it has.
    std::string Name;  ///< A string-table key.
    std::string Image; ///< In "Image/Map".
    int Level = 0;     ///< The character level needed to enter.
    int Exp = 0;       ///< Experience factor.
};

class TableStage final : public TableT<TableStageRow, int> {
public:
    TableStage() : TableT("TableStage.Data") {}

private:
    int GetKey(const Data& row) const override { return row.ID; }
};

struct TableMapRow {
    static void Describe(TypeBuilder<TableMapRow>& type);

    int ID = 0;      ///< The stage.
    int Level = 0;   ///< From 1.
    std::string Map; ///< A scene name.
    int MonsterLevel = 0;
    std::string RandomMonsterIDs; ///< Separated by blanks or commas.
    int RandomMonsterCount = 0;
};

/// One row for each level of a stage. It has no key: search it.
class TableMap final : public TableT<TableMapRow, int> {
public:
    TableMap() : TableT("TableMap.Data") {}

private:
    int GetKey(const Data&) const override { return 0; }
};

struct TableMonsterRow {
    static void Describe(TypeBuilder<TableMonsterRow>& type);

    int ID = 0;
    std::string Name;  ///< A string-table key.
    std::string Model; ///< A template in "Actor".
    int Grade = 0;     ///< `GameValue::MonsterGradeNormal` to `MonsterGradeBoss`.
};

class TableMonster final : public TableT<TableMonsterRow, int> {
public:
    TableMonster() : TableT("TableMonster.Data") {}

private:
    int GetKey(const Data& row) const override { return row.ID; }
};

struct TableRewardRow {
    static void Describe(TypeBuilder<TableRewardRow>& type);

    std::string Type; ///< One of the `GameValue::RewardType...` texts.
    int ID = 0;       ///< The source; for a race, its level.
    int Rate = 0;     ///< Weight among the source's rows.
    RewardType Reward = RewardType::None;
    int Value = 0;                                      ///< Gold and gems: the base amount. HP: 1 small, 2 large.
    int Add = 0;                                        ///< Gold and gems: a random extra below this.
    Common::ItemType ItemType = Common::ItemType::None; ///< Items: any of this type and grade.
    int ItemGrade = 0;
};

/// Drops. The rows of one source share its id: search by `Type` and `ID`.
class TableReward final : public TableT<TableRewardRow, int> {
public:
    TableReward() : TableT("TableReward.Data") {}

private:
    int GetKey(const Data& row) const override { return row.ID; }
};

} // namespace Valdrenne::Common
