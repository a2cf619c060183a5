/*
 * Keeps the stack of open pages and shows or hides the matching panels as it changes. ChangePage
 * pushes, both BackPage overloads pop, and ShowPage translates a page ID into panel calls. After
 * going back, the page now on top is shown again, even if nothing was popped.
 */
#include "game/ui/GamePage.h"

#include "game/ui/UIPanels.h"

namespace Valdrenne::Game {
namespace {

void ShowPage(GamePageID page, bool show) {
    switch (page) {
    case GamePageID::None:
    case GamePageID::Logo:
    case GamePageID::Title: break;
    // Opening the lobby also clears away the CI and title panels; closing it does not bring them
    // back.
    case GamePageID::Lobby:
        if (show) {
            UIPanels::CI.Show(false);
            UIPanels::Title.Show(false);
        }
        UIPanels::Lobby.Show(show);
        UIPanels::World.Show(show);
        break;
    case GamePageID::Stage:
        // The end of the stage hides these, not the stack.
        if (show) {
            UIPanels::Stage.Show(true);
            UIPanels::Icons.Show(true);
        }
        break;
    case GamePageID::Status: UIPanels::Status.Show(show); break;
    case GamePageID::Inven: UIPanels::Inven.Show(show); break;
    case GamePageID::Skill: UIPanels::Skill.Show(show); break;
    case GamePageID::Race: UIPanels::Race.Show(show); break;
    case GamePageID::Save: UIPanels::Save.Show(show); break;
    case GamePageID::Settings: UIPanels::Settings.Show(show); break;
    case GamePageID::Language: UIPanels::Language.Show(show); break;
    case GamePageID::SuggestionsPopup: UIPanels::SuggestionsPopup.Show(show); break;
    case GamePageID::StageLayout: UIPanels::StageLayout.Show(show); break;
    case GamePageID::StageMenu: UIPanels::StageMenu.Show(show); break;
    }
}

} // namespace

void GamePage::SetBasePage(GamePageID page) {
    BasePage = page;
    // Passing None pops until the stack is empty, because CurPage gives None only then or for a
    // pushed None.
    BackPage(GamePageID::None);
    ChangePage(page);
}

void GamePage::ChangePage(GamePageID page) {
    if (page == CurPage()) {
        return;
    }
    // Prevents duplicates: with Lobby, Inven, Skill open, choosing Inven gives Lobby, Skill,
    // Inven.
    std::erase(Pages, page);
    Pages.push_back(page);
    ShowPage(page, true);
}

void GamePage::BackPage() {
    // Does nothing to the stack when the base page is on top.
    if (!Pages.empty() && HavBackPage()) {
        Pop();
    }
    ShowPage(CurPage(), true);
}

void GamePage::BackPage(GamePageID page) {
    // Unlike the overload above, this does not stop at BasePage; a page that is not open empties
    // the stack.
    while (!Pages.empty() && CurPage() != page) {
        Pop();
    }
    ShowPage(CurPage(), true);
}

void GamePage::Pop() {
    const GamePageID top = Pages.back();
    Pages.pop_back();
    ShowPage(top, false);
}

} // namespace Valdrenne::Game
