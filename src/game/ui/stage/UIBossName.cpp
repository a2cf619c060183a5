/*
 * Plays the boss panel's banner with the name from the monster's table row; a null row shows
 * nothing.
 */
#include "game/ui/stage/UIBossName.h"

#include "game/rules/GameUtil.h"
#include "game/ui/UIPanels.h"

namespace Valdrenne::Game {

void UIBossName::Show(const TableMonster::Row& boss) {
    if (boss) {
        Play(UIPanels::BossName, GameUtil::GetString(boss->Name));
    }
}

} // namespace Valdrenne::Game
