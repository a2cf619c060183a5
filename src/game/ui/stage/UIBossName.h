#pragma once

#include "common/tables/StageTables.h"
#include "game/ui/stage/UIBanner.h"

namespace Valdrenne::Game {

/// Names the boss during its introduction.
class UIBossName final : public UIBanner {
public:
    static void Show(const TableMonster::Row& boss);
};

} // namespace Valdrenne::Game
