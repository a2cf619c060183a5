#pragma once

#include "base/reflect/Type.h"
#include "common/records/Enums.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Valdrenne::Common {

/// One value of an item. At upgrade level L it amounts to `Base + Add * L`.
struct ValueData {
    static void Describe(TypeBuilder<ValueData>& type);

    ValueType Value = ValueType::None;
    int Base = 0;
    int Add = 0;
    bool Option = false; ///< Rolled at random, rather than a base value of the item.

    bool operator==(const ValueData&) const = default;
};

/// One owned item, or one stack.
struct ItemData {
    static void Describe(TypeBuilder<ItemData>& type);

    int UID = 0; ///< Unique within the player record; 0 for none.
    int ID = 0;  ///< A `TableItem` row.
    int Count = 0;
    SlotID Slot = SlotID::None; ///< Where it is worn.
    int Level = 0;
    std::vector<ValueData> Values;
    int New = 1; ///< 1 until the player has seen it in the inventory.

    bool operator==(const ItemData&) const = default;
};

struct SkillData {
    static void Describe(TypeBuilder<SkillData>& type);

    int ID = 0;                 ///< A `TableSkill` row.
    SlotID Slot = SlotID::None; ///< The attack slot it is set in.
    int Level = 0;
    int Lock = 1; ///< 0 once unlocked.

    bool operator==(const SkillData&) const = default;
};

struct StatusData {
    static void Describe(TypeBuilder<StatusData>& type);

    int ID = 0;    ///< A `TableStatus` row.
    int Level = 0; ///< Points invested.

    bool operator==(const StatusData&) const = default;
};

struct StageData {
    static void Describe(TypeBuilder<StageData>& type);

    int ID = 0;    ///< A `TableStage` row.
    int Level = 0; ///< Levels cleared so far.

    bool operator==(const StageData&) const = default;
};

/// The player's progress. The server owns it; the client holds a copy.
struct GameData {
    static void Describe(TypeBuilder<GameData>& type);

    std::int64_t Date = 1;
    int Beginner = 1;              ///< The client goes by the device's `Settings` instead.
    std::vector<std::string> Tips; ///< The client goes by the device's `Settings` instead.
    int Level = 1;                 ///< The client derives it from `Exp`.
    int Exp = 0;                   ///< All experience ever gained.
    int StatusPoint = 0;           ///< Unspent points; the client derives them.
    int Gold = 0;
    int Gem = 0;
    std::vector<StageData> Stages;
    std::vector<StatusData> Status;
    std::vector<SkillData> Skills;
    std::vector<ItemData> Items;

    bool operator==(const GameData&) const = default;
};

/// The summary of one save slot.
struct SaveGameData {
    static void Describe(TypeBuilder<SaveGameData>& type);

    int Level = 0;                 ///< 0 for an empty slot.
    std::int64_t DateTimeSpan = 0; ///< Time since saving, in ticks of 100 ns.

    bool operator==(const SaveGameData&) const = default;
};

struct UserInfo {
    static void Describe(TypeBuilder<UserInfo>& type);

    std::string ID;
    Common::GameData GameData;

    bool operator==(const UserInfo&) const = default;
};

} // namespace Valdrenne::Common
