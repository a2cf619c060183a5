/*
 * Names the JSON fields of the records that make up a player's state. They are nested inside
 * messages instead of being sent alone, so they take in no base record and carry neither `PID` nor
 * `ResCode`. Changing a name here changes each message that holds the record.
 */
#include "common/records/GameData.h"

namespace Valdrenne::Common {

void ValueData::Describe(TypeBuilder<ValueData>& type) {
    type.Field("Value", &ValueData::Value);
    type.Field("Base", &ValueData::Base);
    type.Field("Add", &ValueData::Add);
    type.Field("Option", &ValueData::Option);
}

// Also used outside `GameData`: `StageClear::Req` sends these records in `AddItems`.
void ItemData::Describe(TypeBuilder<ItemData>& type) {
    type.Field("UID", &ItemData::UID);
    type.Field("ID", &ItemData::ID);
    type.Field("Count", &ItemData::Count);
    type.Field("Slot", &ItemData::Slot);
    type.Field("Level", &ItemData::Level);
    type.Field("Values", &ItemData::Values);
    type.Field("New", &ItemData::New);
}

void SkillData::Describe(TypeBuilder<SkillData>& type) {
    type.Field("ID", &SkillData::ID);
    type.Field("Slot", &SkillData::Slot);
    type.Field("Level", &SkillData::Level);
    type.Field("Lock", &SkillData::Lock);
}

// `LevelUpgrade` and `ResetLevelUpgrade` answer with lists of this record, without the rest of
// `GameData`.
void StatusData::Describe(TypeBuilder<StatusData>& type) {
    type.Field("ID", &StatusData::ID);
    type.Field("Level", &StatusData::Level);
}

void StageData::Describe(TypeBuilder<StageData>& type) {
    type.Field("ID", &StageData::ID);
    type.Field("Level", &StageData::Level);
}

// Sent in the answers to the sign-ins, `NewGame`, `LoadGame`, `StageClear` and `Cheat`, so a field
// added here enlarges them all.
void GameData::Describe(TypeBuilder<GameData>& type) {
    type.Field("Date", &GameData::Date);
    type.Field("Beginner", &GameData::Beginner);
    type.Field("Tips", &GameData::Tips);
    type.Field("Level", &GameData::Level);
    type.Field("Exp", &GameData::Exp);
    type.Field("StatusPoint", &GameData::StatusPoint);
    type.Field("Gold", &GameData::Gold);
    type.Field("Gem", &GameData::Gem);
    type.Field("Stages", &GameData::Stages);
    type.Field("Status", &GameData::Status);
    type.Field("Skills", &GameData::Skills);
    type.Field("Items", &GameData::Items);
}

// A summary with two fields, which lets `GetSaveGames` describe three saves without sending three
// whole `GameData` records.
void SaveGameData::Describe(TypeBuilder<SaveGameData>& type) {
    type.Field("Level", &SaveGameData::Level);
    type.Field("DateTimeSpan", &SaveGameData::DateTimeSpan);
}

void UserInfo::Describe(TypeBuilder<UserInfo>& type) {
    type.Field("ID", &UserInfo::ID);
    type.Field("GameData", &UserInfo::GameData);
}

} // namespace Valdrenne::Common
