/*
 * Registers the game's screens by binding a reference to each at namespace scope. The calls run
 * during static initialisation, in the order written here, which `UIPanel::Panels` keeps. Another
 * file's static initialiser can't count on these references being bound yet. `AddLasting` and the
 * layer constants set apart the screens that don't behave as plain pages.
 */
#include "game/ui/UIPanels.h"

namespace Valdrenne::Game::UIPanels {
namespace {

// Back to front. The pages lie between the first two.
constexpr int MarkerLayer = -1;
// Pages take `AddPanel`'s default layer, 0, so this must stay above 0 and `MarkerLayer` below it.
constexpr int LoadingLayer = 1;
constexpr int NoticeLayer = 2;
constexpr int WaitLayer = 3;
constexpr int BoxLayer = 4;
constexpr int DevLayer = 5;

/// For what must stay up while one scene gives way to the next.
UIPanel& AddLasting(std::string name, int layer) {
    // Destroyed when hidden, yet passed over by `CloseAll`: it takes a `Show(false)` on the panel
    // itself.
    return UIPanel::AddPanel(std::move(name), true, true, layer);
}

} // namespace

UIPanel& Dev = AddLasting("Dev", DevLayer);
UIPanel& Wait = AddLasting("Wait", WaitLayer);
// Hiding keeps this instance, so the next `Show(true)` uses it again.
UIPanel& Icons = UIPanel::AddPanel("Icons", /*hideToDestroy=*/false, /*doNotCloseAll=*/false, MarkerLayer);
UIPanel& Loading = AddLasting("Loading", LoadingLayer);
UIPanel& MessageBox = AddLasting("MessageBox", BoxLayer);
UIPanel& MessagePopup = UIPanel::AddPanel("MessagePopup", /*hideToDestroy=*/true, /*doNotCloseAll=*/false, NoticeLayer);
UIPanel& Tips = UIPanel::AddPanel("Tips");
UIPanel& CI = UIPanel::AddPanel("CI");
UIPanel& Title = UIPanel::AddPanel("Title");
UIPanel& LoginPopup = UIPanel::AddPanel("LoginPopup");
UIPanel& Lobby = UIPanel::AddPanel("Lobby");
UIPanel& World = UIPanel::AddPanel("World");
UIPanel& Status = UIPanel::AddPanel("Status");
UIPanel& Inven = UIPanel::AddPanel("Inven");
UIPanel& Skill = UIPanel::AddPanel("Skill");
UIPanel& SkillUsePopup = UIPanel::AddPanel("SkillUsePopup");
UIPanel& Race = UIPanel::AddPanel("Race");
UIPanel& Save = UIPanel::AddPanel("Save");
UIPanel& Settings = UIPanel::AddPanel("Settings");
UIPanel& Language = UIPanel::AddPanel("Language");
UIPanel& SuggestionsPopup = UIPanel::AddPanel("SuggestionsPopup");
UIPanel& Stage = UIPanel::AddPanel("Stage");
UIPanel& StageLayout = UIPanel::AddPanel("StageLayout");
UIPanel& StageMenu = UIPanel::AddPanel("StageMenu");
UIPanel& StageStart = UIPanel::AddPanel("StageStart");
UIPanel& StageEnd = UIPanel::AddPanel("StageEnd");
UIPanel& StageMsg = UIPanel::AddPanel("StageMsg");
UIPanel& BossName = UIPanel::AddPanel("BossName");

} // namespace Valdrenne::Game::UIPanels
