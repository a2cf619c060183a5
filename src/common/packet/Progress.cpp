/*
 * Maps the members of the stage, upgrade, skill and item messages to their JSON names, for writing
 * and reading alike. Requests take in `ReqBaseJson` and answers `ResBaseJson`, so `PID` or
 * `ResCode` travels beside the listed fields. `ResetLevelUpgrade` and `ItemNewClear` send requests
 * without fields, which `ReqOf` already describes. A member added in the header also needs a line
 * here, because C++ does not list a struct's members by itself.
 */
#include "common/packet/Progress.h"

namespace Valdrenne::Packet {

// `Req` in the parameter is looked up inside `StageStart::Req`, so the same short spelling means a
// different record in each of these functions.
void StageStart::Req::Describe(TypeBuilder<Req>& type) {
    type.Inherits<ReqBaseJson>();
    type.Field("StageID", &Req::StageID);
    type.Field("StageLevel", &Req::StageLevel);
}

void StageClear::Req::Describe(TypeBuilder<Req>& type) {
    type.Inherits<ReqBaseJson>();
    type.Field("Clear", &Req::Clear);
    type.Field("AddExp", &Req::AddExp);
    // The elements are `ItemData` records, so their names on the wire come from
    // `ItemData::Describe`.
    type.Field("AddItems", &Req::AddItems);
}

void StageClear::Res::Describe(TypeBuilder<Res>& type) {
    type.Inherits<ResBaseJson>();
    type.Field("GameData", &Res::GameData);
}

void LevelUpgrade::Req::Describe(TypeBuilder<Req>& type) {
    type.Inherits<ReqBaseJson>();
    type.Field("StatusID", &Req::StatusID);
}

void LevelUpgrade::Res::Describe(TypeBuilder<Res>& type) {
    type.Inherits<ResBaseJson>();
    type.Field("Status", &Res::Status);
}

void ResetLevelUpgrade::Res::Describe(TypeBuilder<Res>& type) {
    type.Inherits<ResBaseJson>();
    type.Field("Status", &Res::Status);
    type.Field("Gem", &Res::Gem);
}

void SkillUnlock::Req::Describe(TypeBuilder<Req>& type) {
    type.Inherits<ReqBaseJson>();
    type.Field("SkillID", &Req::SkillID);
}

void SkillUnlock::Res::Describe(TypeBuilder<Res>& type) {
    type.Inherits<ResBaseJson>();
    type.Field("Gem", &Res::Gem);
}

void SkillUpgrade::Req::Describe(TypeBuilder<Req>& type) {
    type.Inherits<ReqBaseJson>();
    type.Field("SkillID", &Req::SkillID);
}

void SkillUpgrade::Res::Describe(TypeBuilder<Res>& type) {
    type.Inherits<ResBaseJson>();
    type.Field("Gem", &Res::Gem);
}

void SkillUse::Req::Describe(TypeBuilder<Req>& type) {
    type.Inherits<ReqBaseJson>();
    type.Field("SkillID", &Req::SkillID);
    type.Field("SlotID", &Req::SlotID);
}

// Skill and slot form pairs by their letter. `SlotA` and `SlotB` have the same type, so the
// compiler would not notice if their pointers were swapped; the same holds for the two ids.
void SkillUse::Res::Describe(TypeBuilder<Res>& type) {
    type.Inherits<ResBaseJson>();
    type.Field("SkillA", &Res::SkillA);
    type.Field("SlotA", &Res::SlotA);
    type.Field("SkillB", &Res::SkillB);
    type.Field("SlotB", &Res::SlotB);
}

void ItemSell::Req::Describe(TypeBuilder<Req>& type) {
    type.Inherits<ReqBaseJson>();
    type.Field("ItemUID", &Req::ItemUID);
}

void ItemSell::Res::Describe(TypeBuilder<Res>& type) {
    type.Inherits<ResBaseJson>();
    type.Field("Gold", &Res::Gold);
}

void ItemUpgrade::Req::Describe(TypeBuilder<Req>& type) {
    type.Inherits<ReqBaseJson>();
    type.Field("ItemUID", &Req::ItemUID);
}

void ItemUpgrade::Res::Describe(TypeBuilder<Res>& type) {
    type.Inherits<ResBaseJson>();
    type.Field("Gold", &Res::Gold);
}

void ItemEquip::Req::Describe(TypeBuilder<Req>& type) {
    type.Inherits<ReqBaseJson>();
    type.Field("ItemUID", &Req::ItemUID);
}

// Laid out like `SkillUse::Res`, but the ids are `ItemUID` values, which tell apart items that the
// request could not distinguish by kind.
void ItemEquip::Res::Describe(TypeBuilder<Res>& type) {
    type.Inherits<ResBaseJson>();
    type.Field("ItemA", &Res::ItemA);
    type.Field("SlotA", &Res::SlotA);
    type.Field("ItemB", &Res::ItemB);
    type.Field("SlotB", &Res::SlotB);
}

} // namespace Valdrenne::Packet
