/*
 * Gives the rest of the game a named reference to each registered screen, bound in `UIPanels.cpp`
 * during static initialisation; the panels stay in the registry for the whole run, so a reference
 * holds even while its screen has no instance.
 */
#pragma once

#include "game/ui/UIPanel.h"

/// Every screen of the game.
namespace Valdrenne::Game::UIPanels {

extern UIPanel& Dev;
extern UIPanel& Wait;
extern UIPanel& Icons;
extern UIPanel& Loading;
extern UIPanel& MessageBox;
extern UIPanel& MessagePopup;
extern UIPanel& Tips;
extern UIPanel& CI;
extern UIPanel& Title;
extern UIPanel& LoginPopup;
extern UIPanel& Lobby;
extern UIPanel& World;
extern UIPanel& Status;
extern UIPanel& Inven;
extern UIPanel& Skill;
extern UIPanel& SkillUsePopup;
extern UIPanel& Race;
extern UIPanel& Save;
extern UIPanel& Settings;
extern UIPanel& Language;
extern UIPanel& SuggestionsPopup;
extern UIPanel& Stage;
extern UIPanel& StageLayout;
extern UIPanel& StageMenu;
extern UIPanel& StageStart;
extern UIPanel& StageEnd;
extern UIPanel& StageMsg;
extern UIPanel& BossName;

} // namespace Valdrenne::Game::UIPanels
