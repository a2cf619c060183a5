/*
 * Passes the settings buttons on to the client or to another page. The state of the sound and
 * music buttons is set from the stored volumes on the first frame; after that, each press hands
 * the button's state to the client.
 */
#include "game/ui/pages/UISettings.h"

#include "game/client/Client.h"
#include "game/ui/GamePage.h"
#include "game/ui/Widgets.h"

namespace Valdrenne::Game {

void UISettings::Describe(TypeBuilder<UISettings>& type) {
    type.Inherits<LobbyPage>();
    type.Method("OnSound", &UISettings::OnSound);
    type.Method("OnMusic", &UISettings::OnMusic);
    type.Method("OnLanguage", &UISettings::OnLanguage);
    type.Method("OnSuggestions", &UISettings::OnSuggestions);
    type.Method("OnReview", &UISettings::OnReview);
    type.Method("OnQuit", &UISettings::OnQuit);
}

void UISettings::OnSound() {
    // The pointer to member tells SwitchVolume which volume to change, so sound and music share
    // one method.
    Client::Instance->SwitchVolume(&Settings::SoundVolume, GameUtil::GetButtonCheck(Sound));
}

void UISettings::OnMusic() {
    Client::Instance->SwitchVolume(&Settings::MusicVolume, GameUtil::GetButtonCheck(Music));
}

void UISettings::OnLanguage() {
    GamePage::Instance().ChangePage(GamePageID::Language);
}

void UISettings::OnSuggestions() {
    GamePage::Instance().ChangePage(GamePageID::SuggestionsPopup);
}

void UISettings::OnReview() {
    Client::Instance->ShowMarket();
}

void UISettings::OnQuit() {
    Client::Instance->ExitGame();
}

void UISettings::OnCreate() {
    Sound = Object()->FindInTree("Sound");
    Music = Object()->FindInTree("Music");
}

void UISettings::OnFirstFrame() {
    const Client& client = *Client::Instance;
    // The button knows only on and off: any volume other than 0 shows as on.
    GameUtil::SetButtonCheck(Sound, client.Settings.SoundVolume != 0);
    GameUtil::SetButtonCheck(Music, client.Settings.MusicVolume != 0);
    // Hidden where the client has no market, as OnReview opens just that.
    GameUtil::SetActive(Object()->FindInTree("Review"), client.HasMarket());
}

} // namespace Valdrenne::Game
