/*
 * Turns presses on the lobby's buttons into page changes or calls on the client, and shows what
 * the client reports as new. The marks are read from the client and not kept here, so they go
 * stale until UpdateUI runs again. It runs on the first frame and through UpdateData, which the
 * item and skill pages call when they are disabled.
 */
#include "game/ui/pages/UILobby.h"

#include "game/client/Client.h"
#include "game/ui/GamePage.h"
#include "game/ui/UIPanels.h"
#include "game/ui/Widgets.h"

namespace Valdrenne::Game {

void UILobby::Describe(TypeBuilder<UILobby>& type) {
    type.Method("OnNotify", &UILobby::OnNotify);
    type.Method("OnStatus", &UILobby::OnStatus);
    type.Method("OnInven", &UILobby::OnInven);
    type.Method("OnSkill", &UILobby::OnSkill);
    type.Method("OnRace", &UILobby::OnRace);
    type.Method("OnSave", &UILobby::OnSave);
    type.Method("OnSettings", &UILobby::OnSettings);
    type.Method("OnAchievement", &UILobby::OnAchievement);
    type.Method("OnDiscord", &UILobby::OnDiscord);
    type.Method("OnLeaderboard", &UILobby::OnLeaderboard);
}

void UILobby::UpdateData() {
    // Static, so that other pages need no pointer to the lobby. When the panel yields no UILobby
    // nothing is done, and the first frame of a new one brings the marks up to date anyway.
    if (auto* lobby = UIPanels::Lobby.GetComponent<UILobby>()) {
        lobby->UpdateUI();
    }
}

void UILobby::UpdateUI() {
    const Client& client = *Client::Instance;
    // Without a server notice the button stays visible but cannot be pressed, whereas the three
    // marks below are hidden.
    GameUtil::SetButtonEnable(Notify, client.HavServerNotify());
    GameUtil::SetActive(StatusNew, client.GetStatusNew());
    GameUtil::SetActive(SkillNew, client.GetSkillNew());
    GameUtil::SetActive(InvenNew, client.GetInvenNew());
}

void UILobby::OnNotify() {
    Client::Instance->ShowServerNotify();
}

void UILobby::OnStatus() {
    GamePage::Instance().ChangePage(GamePageID::Status);
}

void UILobby::OnInven() {
    GamePage::Instance().ChangePage(GamePageID::Inven);
}

void UILobby::OnSkill() {
    GamePage::Instance().ChangePage(GamePageID::Skill);
}

void UILobby::OnRace() {
    GamePage::Instance().ChangePage(GamePageID::Race);
}

void UILobby::OnSave() {
    GamePage::Instance().ChangePage(GamePageID::Save);
}

void UILobby::OnSettings() {
    GamePage::Instance().ChangePage(GamePageID::Settings);
}

void UILobby::OnAchievement() {
    Client::Instance->ShowAchievements();
}

void UILobby::OnDiscord() {
    Client::Instance->ShowDiscord();
}

void UILobby::OnLeaderboard() {
    Client::Instance->ShowLeaderboard();
}

void UILobby::OnCreate() {
    Notify = Object()->FindInTree("Notify");
    StatusNew = Object()->FindInTree("StatusNew");
    SkillNew = Object()->FindInTree("SkillNew");
    InvenNew = Object()->FindInTree("InvenNew");
}

void UILobby::OnFirstFrame() {
    // Set once, as these depend on which services there are and not on the player's progress, so
    // UpdateUI leaves them alone.
    GameUtil::SetActive(Object()->FindInTree("Achievement"), Client::HasGameService());
    GameUtil::SetActive(Object()->FindInTree("Leaderboard"), Client::HasGameService());
    GameUtil::SetActive(Object()->FindInTree("Discord"), Client::Instance->HasDiscord());
    UpdateUI();
}

} // namespace Valdrenne::Game
