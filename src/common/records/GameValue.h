#pragma once

#include <string_view>

/// The game's fixed constants.
namespace Valdrenne::Common::GameValue {

constexpr int StageIDFirst = 1;
constexpr int StageIDRace = 100;
constexpr int StageExpValue = 10; ///< How many kills a cleared level is worth.

constexpr int ItemIDGold = 1;
constexpr int ItemIDGem = 2;
constexpr int ItemIDMoneyMax = 10; ///< Ids up to this are currencies.

constexpr int DefWeapon = 101;
constexpr int DefShield = 201;
constexpr int DefSkillID = 101;

constexpr int MonsterGradeNormal = 1;
constexpr int MonsterGradeRare = 2;
constexpr int MonsterGradeChampion = 3;
constexpr int MonsterGradeBoss = 4;

// The `Type` of a `TableStage` row.
constexpr std::string_view StageTypeStage = "Stage";
constexpr std::string_view StageTypeRace = "Race";

// The `Type` of a `TableValue` row.
constexpr std::string_view ValueTypeItem = "Item";
constexpr std::string_view ValueTypeOption = "Option";
constexpr std::string_view ValueTypeSkill = "Skill";
constexpr std::string_view ValueTypeMonster = "Monster";
constexpr std::string_view ValueTypeTrap = "Trap";

// The `Type` of a `TableReward` row.
constexpr std::string_view RewardTypeMonster = "Monster";
constexpr std::string_view RewardTypeTreasureBox = "TreasureBox";
constexpr std::string_view RewardTypeBrokable = "Brokable";
constexpr std::string_view RewardTypeRace = "Race";

// Limits on the dot product of a hit's direction and the defender's facing.
constexpr float AngleGuard = -0.0f; ///< Below it the hit is frontal, and can be guarded or parried.
constexpr float AngleBack = 0.3f;   ///< Above it the hit comes from behind.

constexpr float BackAttackDamage = 1.5f;  ///< A factor.
constexpr float DefenceDamageValue = 100; ///< The constant of the damage and chance formulas.

constexpr float StaminaTimeUp = 20;   ///< Regained per second.
constexpr float StaminaTimeDelay = 2; ///< Seconds from spending stamina to regaining it.
constexpr float NeedStaminaParry = 5;
constexpr float NeedStaminaDefAttack = 5; ///< For an attack with no cost of its own.
constexpr float NeedStaminaDodge = 10;

} // namespace Valdrenne::Common::GameValue
