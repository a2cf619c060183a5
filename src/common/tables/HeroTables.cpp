#include "common/tables/HeroTables.h"

namespace Valdrenne::Common {

void TableLevelRow::Describe(TypeBuilder<TableLevelRow>& type) {
    type.Field("Level", &TableLevelRow::Level);
    type.Field("Exp", &TableLevelRow::Exp);
    type.Field("ExpTotal", &TableLevelRow::ExpTotal);
}

void TableStatusRow::Describe(TypeBuilder<TableStatusRow>& type) {
    type.Field("ID", &TableStatusRow::ID);
    type.Field("Name", &TableStatusRow::Name);
    type.Field("Type", &TableStatusRow::Type);
    type.Field("Level", &TableStatusRow::Level);
    type.Field("Base", &TableStatusRow::Base);
    type.Field("Add", &TableStatusRow::Add);
}

void TableItemRow::Describe(TypeBuilder<TableItemRow>& type) {
    type.Field("ID", &TableItemRow::ID);
    type.Field("Name", &TableItemRow::Name);
    type.Field("Desc", &TableItemRow::Desc);
    type.Field("Icon", &TableItemRow::Icon);
    type.Field("Model", &TableItemRow::Model);
    type.Field("Type", &TableItemRow::Type);
    type.Field("Stack", &TableItemRow::Stack);
    type.Field("Grade", &TableItemRow::Grade);
    type.Field("Level", &TableItemRow::Level);
    type.Field("LockLevel", &TableItemRow::LockLevel);
    type.Field("OptionID", &TableItemRow::OptionID);
    type.Field("OptionCount", &TableItemRow::OptionCount);
    type.Field("Price", &TableItemRow::Price);
}

void TableSkillRow::Describe(TypeBuilder<TableSkillRow>& type) {
    type.Field("ID", &TableSkillRow::ID);
    type.Field("Parent", &TableSkillRow::Parent);
    type.Field("X", &TableSkillRow::X);
    type.Field("Y", &TableSkillRow::Y);
    type.Field("Name", &TableSkillRow::Name);
    type.Field("Desc", &TableSkillRow::Desc);
    type.Field("Icon", &TableSkillRow::Icon);
    type.Field("Def", &TableSkillRow::Def);
    type.Field("Slot", &TableSkillRow::Slot);
    type.Field("Level", &TableSkillRow::Level);
    type.Field("LockLevel", &TableSkillRow::LockLevel);
    type.Field("Action", &TableSkillRow::Action);
    type.Field("Price", &TableSkillRow::Price);
}

void TableAchievementRow::Describe(TypeBuilder<TableAchievementRow>& type) {
    type.Field("ID", &TableAchievementRow::ID);
    type.Field("Name", &TableAchievementRow::Name);
    type.Field("Type", &TableAchievementRow::Type);
    type.Field("Condition", &TableAchievementRow::Condition);
    type.Field("RewardType", &TableAchievementRow::RewardType);
    type.Field("RewardValue", &TableAchievementRow::RewardValue);
}

} // namespace Valdrenne::Common
