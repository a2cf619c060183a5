#pragma once

// These numbers are stored in tables and saves and sent to the server: never renumber them.
namespace Valdrenne::Common {

/// The kinds of values that items, skills, statuses and monsters have.
enum class ValueType {
    None = 0,
    Attack = 1,
    Damage = 2,
    Penetrate = 3,
    Defense = 4,
    HP = 5,
    Stamina = 6,
    Move = 7,
    NoGuard = 8,
    NoDodge = 9,
    NoParry = 10,
    Stun = 11,
    Fire = 12,
    Cold = 13,
    Lightning = 14,
    Poison = 15,
    ResistStun = 16,
    ResistFire = 17,
    ResistCold = 18,
    ResistLightning = 19,
    ResistPoison = 20,
    NeedStamina = 21,
};

/// Equipment has the number of the `SlotID` that it is worn in.
enum class ItemType {
    None = 0,
    Gold = 1,
    Gem = 2,
    Use = 8,
    Weapon = 11,
    Shield = 12,
    Necklace = 13,
    Ring = 14,
    Gloves = 15,
    Boots = 16,
    Misc = 100,
};

enum class RewardType { None = 0, Hp = 1, Gold = 2, Gem = 3, Item = 4 };

enum class SlotID {
    None = 0,
    Weapon = 11,
    Shield = 12,
    Necklace = 13,
    Ring = 14,
    Gloves = 15,
    Boots = 16,
    Attack1 = 101,
    Attack2 = 102,
    Attack3 = 103,
};

/// The outcome of a request. Any number but 0 is a failure, listed here or not.
enum class Result {
    Success = 0,
    ErrorNetwork = 1,
    Error = 2,
    NotProc = 3,
    ExistID = 4,
    NotExistID = 5,
    InvalidParam = 6,
    InvalidVersion = 7,
    NoData = 8,
    OutRangeValue = 10,
    NotEnough = 11,
    Permissions = 12,
    InBattle = 13,
    Blocked = 14,
};

/// How much a message's traffic matters to the log; higher is logged sooner.
enum class LogLevel { Level1 = 0, Level2 = 1, Level3 = 2, Default = Level2 };

} // namespace Valdrenne::Common
