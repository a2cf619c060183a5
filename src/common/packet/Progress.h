/*
 * Declares the messages that report play and change what the player owns: stages, status levels,
 * skills and items. The requests name their target by id, and the answers bring back resulting
 * state, such as a balance, a status list or new slots, for the client to take over. Numbers in an
 * answer are plain members that stay 0 when a refusal leaves them out, whereas lists and records
 * are optional. Check `Succeeded()` before using either.
 */
#pragma once

#include "common/packet/Base.h"
#include "common/records/GameData.h"

#include <optional>

namespace Valdrenne::Packet {

struct StageStart {
    static constexpr std::string_view CPID = "StageStart";

    struct Req : ReqOf<StageStart> {
        static void Describe(TypeBuilder<Req>& type);

        int StageID = 0;
        int StageLevel = 0;
    };
    using Res = ResBaseJson;
};

struct StageClear {
    static constexpr std::string_view CPID = "StageClear";

    struct Req : ReqOf<StageClear> {
        static void Describe(TypeBuilder<Req>& type);

        int Clear = 0; ///< 1 cleared, 0 failed.
        int AddExp = 0;
        // Not optional, unlike the lists in answers: an empty list simply means that nothing was
        // taken.
        std::vector<Common::ItemData> AddItems; ///< Items and currencies taken.
    };
    struct Res : ResBaseJson {
        static void Describe(TypeBuilder<Res>& type);

        std::optional<Common::GameData> GameData;
    };
};

struct LevelUpgrade {
    static constexpr std::string_view CPID = "LevelUpgrade";

    struct Req : ReqOf<LevelUpgrade> {
        static void Describe(TypeBuilder<Req>& type);

        int StatusID = 0;
    };
    struct Res : ResBaseJson {
        static void Describe(TypeBuilder<Res>& type);

        // Having no value differs from an empty list: the first says that the answer brought no
        // statuses, the second that there are none.
        std::optional<std::vector<Common::StatusData>> Status;
    };
};

struct ResetLevelUpgrade {
    static constexpr std::string_view CPID = "ResetLevelUpgrade";

    using Req = ReqOf<ResetLevelUpgrade>;
    struct Res : ResBaseJson {
        static void Describe(TypeBuilder<Res>& type);

        std::optional<std::vector<Common::StatusData>> Status;
        // Replaces the known balance and is not a difference: going from 50 to 40 sends 40. After
        // a refusal it is 0, which must not be taken for an empty purse.
        int Gem = 0; ///< The new balance.
    };
};

// The answer does not repeat the skill, so the callback has to remember which `SkillID` it asked
// for.
struct SkillUnlock {
    static constexpr std::string_view CPID = "SkillUnlock";

    struct Req : ReqOf<SkillUnlock> {
        static void Describe(TypeBuilder<Req>& type);

        int SkillID = 0;
    };
    struct Res : ResBaseJson {
        static void Describe(TypeBuilder<Res>& type);

        int Gem = 0; ///< The new balance.
    };
};

struct SkillUpgrade {
    static constexpr std::string_view CPID = "SkillUpgrade";

    struct Req : ReqOf<SkillUpgrade> {
        static void Describe(TypeBuilder<Req>& type);

        int SkillID = 0;
    };
    struct Res : ResBaseJson {
        static void Describe(TypeBuilder<Res>& type);

        int Gem = 0; ///< The new balance.
    };
};

/// Answered with up to two skills and their new slots; an id of 0 changes nothing.
struct SkillUse {
    static constexpr std::string_view CPID = "SkillUse";

    struct Req : ReqOf<SkillUse> {
        static void Describe(TypeBuilder<Req>& type);

        int SkillID = 0;
        Common::SlotID SlotID = Common::SlotID::None;
    };
    struct Res : ResBaseJson {
        static void Describe(TypeBuilder<Res>& type);

        // Test the id and not the slot: 7 with `None` is still a change, as that skill's new slot
        // is `None`, while 0 with `None` is an unused pair.
        int SkillA = 0;
        Common::SlotID SlotA = Common::SlotID::None;
        int SkillB = 0;
        Common::SlotID SlotB = Common::SlotID::None;
    };
};

struct ItemSell {
    static constexpr std::string_view CPID = "ItemSell";

    struct Req : ReqOf<ItemSell> {
        static void Describe(TypeBuilder<Req>& type);

        int ItemUID = 0;
    };
    struct Res : ResBaseJson {
        static void Describe(TypeBuilder<Res>& type);

        int Gold = 0; ///< The new balance.
    };
};

// The answer gives the balance but neither the item nor its new level.
struct ItemUpgrade {
    static constexpr std::string_view CPID = "ItemUpgrade";

    struct Req : ReqOf<ItemUpgrade> {
        static void Describe(TypeBuilder<Req>& type);

        int ItemUID = 0;
    };
    struct Res : ResBaseJson {
        static void Describe(TypeBuilder<Res>& type);

        int Gold = 0; ///< The new balance.
    };
};

/// Answered with up to two unique ids and their new slots; an id of 0 changes nothing.
struct ItemEquip {
    static constexpr std::string_view CPID = "ItemEquip";

    struct Req : ReqOf<ItemEquip> {
        static void Describe(TypeBuilder<Req>& type);

        // No slot is sent, unlike in `SkillUse`, because equipment implies it: `ItemType::Ring`
        // and `SlotID::Ring` are both 14.
        int ItemUID = 0;
    };
    struct Res : ResBaseJson {
        static void Describe(TypeBuilder<Res>& type);

        int ItemA = 0;
        Common::SlotID SlotA = Common::SlotID::None;
        int ItemB = 0;
        Common::SlotID SlotB = Common::SlotID::None;
    };
};

// The request names no item, so it cannot be aimed at a single one.
struct ItemNewClear {
    static constexpr std::string_view CPID = "ItemNewClear";

    using Req = ReqOf<ItemNewClear>;
    using Res = ResBaseJson;
};

} // namespace Valdrenne::Packet
