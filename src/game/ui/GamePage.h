#pragma once

#include "base/Singleton.h"
#include "game/Prelude.h"

#include <vector>

namespace Valdrenne::Game {

enum class GamePageID {
    None = 0,
    Logo = 1,
    Title = 2,
    Lobby = 3,
    Status = 4,
    Inven = 5,
    Skill = 6,
    Race = 7,
    Save = 8,
    Settings = 10,
    Language = 11,
    SuggestionsPopup = 12,
    Stage = 13,
    StageLayout = 14,
    StageMenu = 15,
};

/// The stack of open pages, over a base page that is never popped. Pages below the top stay shown.
class GamePage : public Util::Singleton<GamePage> {
public:
    GamePageID CurPage() const { return Pages.empty() ? GamePageID::None : Pages.back(); }
    bool IsBasePage() const { return BasePage == CurPage(); }
    bool HavBackPage() const { return !IsBasePage(); }

    /// Closes every page, then opens this one.
    void SetBasePage(GamePageID page);
    /// Opens the page, or moves it to the top.
    void ChangePage(GamePageID page);
    void BackPage();
    /// Closes pages until this one is on top, or none is left.
    void BackPage(GamePageID page);

    GamePageID BasePage = GamePageID::None;
    std::vector<GamePageID> Pages; ///< The top is last.

private:
    void Pop();
};

} // namespace Valdrenne::Game
