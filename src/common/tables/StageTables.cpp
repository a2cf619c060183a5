#include "common/tables/StageTables.h"

namespace Valdrenne::Common {

void TableStageRow::Describe(TypeBuilder<TableStageRow>& type) {
    type.Field("ID", &TableStageRow::ID);
    type.Field("Type", &TableStageRow::Type);
    type.Field("Open", &TableStageRow::Open);
    type.Field("MapCount", &TableStageRow::MapCount);
    type.Field("Name", &TableStageRow::Name);
    type.Field("Image", &TableStageRow::Image);
    type.Field("Level", &TableStageRow::Level);
    type.Field("Exp", &TableStageRow::Exp);
}

void TableMapRow::Describe(TypeBuilder<TableMapRow>& type) {
    type.Field("ID", &TableMapRow::ID);
    type.Field("Level", &TableMapRow::Level);
    type.Field("Map", &TableMapRow::Map);
    type.Field("MonsterLevel", &TableMapRow::MonsterLevel);
    type.Field("RandomMonsterIDs", &TableMapRow::RandomMonsterIDs);
    type.Field("RandomMonsterCount", &TableMapRow::RandomMonsterCount);
}

void TableMonsterRow::Describe(TypeBuilder<TableMonsterRow>& type) {
    type.Field("ID", &TableMonsterRow::ID);
    type.Field("Name", &TableMonsterRow::Name);
    type.Field("Model", &TableMonsterRow::Model);
    type.Field("Grade", &TableMonsterRow::Grade);
}

void TableRewardRow::Describe(TypeBuilder<TableRewardRow>& type) {
    type.Field("Type", &TableRewardRow::Type);
    type.Field("ID", &TableRewardRow::ID);
    type.Field("Rate", &TableRewardRow::Rate);
    type.Field("Reward", &TableRewardRow::Reward);
    type.Field("Value", &TableRewardRow::Value);
    type.Field("Add", &TableRewardRow::Add);
    type.Field("ItemType", &TableRewardRow::ItemType);
    type.Field("ItemGrade", &TableRewardRow::ItemGrade);
}

} // namespace Valdrenne::Common
