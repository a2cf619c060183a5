#pragma once

#include "base/Singleton.h"
#include "common/tables/ConfigTables.h"
#include "common/tables/HeroTables.h"
#include "common/tables/StageTables.h"
#include "common/tables/TableValue.h"

namespace Valdrenne::Common {

/// All data tables. Not thread-safe: the game's main thread uses `Instance`, and any other thread makes its own.
struct Tables : Util::Singleton<Tables> {
    /// A table file, and the table that it feeds.
    struct File {
        Common::Table* Table;
        std::string_view Name;
    };

    void Clear();

    /// In load order. Several files may feed one table.
    std::vector<File> Files();

    Common::TableConst TableConst;
    Common::TableServer TableServer;
    Common::TableStage TableStage;
    Common::TableMap TableMap;
    Common::TableLevel TableLevel;
    Common::TableStatus TableStatus;
    Common::TableItem TableItem;
    Common::TableSkill TableSkill;
    Common::TableMonster TableMonster;
    Common::TableValue TableValue;
    Common::TableAchievement TableAchievement;
    Common::TableReward TableReward;
    Common::TableString TableString;
};

} // namespace Valdrenne::Common
