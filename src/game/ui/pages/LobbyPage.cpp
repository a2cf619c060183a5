/*
 * Plays a sound whenever a page is enabled or disabled, and has OnClose ask GamePage to go back.
 */
#include "game/ui/pages/LobbyPage.h"

#include "game/sound/UISound.h"
#include "game/ui/GamePage.h"

namespace Valdrenne::Game {

void LobbyPage::OnClose() {
    GamePage::Instance().BackPage();
}

void LobbyPage::OnEnable() {
    UISound::Play("Open");
}

void LobbyPage::OnDisable() {
    UISound::Play("Close");
}

Color PriceColor(bool affordable) {
    return affordable ? Color::White : Color::Red;
}

} // namespace Valdrenne::Game
