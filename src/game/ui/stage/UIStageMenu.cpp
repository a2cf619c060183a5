/*
 * Shows the settings that can be changed during a stage, and applies each change as soon as it is
 * made. OnCreate finds the widgets and OnFirstFrame sets them from the client's settings; from
 * then on each handler writes one setting through the client. There is no cancel, and closing only
 * goes back a page.
 */
#include "game/ui/stage/UIStageMenu.h"

#include "game/client/Client.h"
#include "game/stage/GamePlay.h"
#include "game/ui/GamePage.h"
#include "game/ui/Widgets.h"

namespace Valdrenne::Game {

namespace {

// The member pointer picks which volume to switch, so sound and music share this code. The check
// is read after the press and gives the new state.
void SwitchVolume(float Settings::* volume, const SceneObject* check) {
    if (Client* client = Client::Instance) {
        client->SwitchVolume(volume, GameUtil::GetButtonCheck(check));
    }
}

} // namespace

void UIStageMenu::Describe(TypeBuilder<UIStageMenu>& type) {
    type.Method("OnSound", &UIStageMenu::OnSound);
    type.Method("OnMusic", &UIStageMenu::OnMusic);
    type.Method("OnGraphics", &UIStageMenu::OnGraphics);
    type.Method("OnBrightness", &UIStageMenu::OnBrightness);
    type.Method("OnLayout", &UIStageMenu::OnLayout);
    type.Method("OnClose", &UIStageMenu::OnClose);
}

void UIStageMenu::OnSound() {
    SwitchVolume(&Settings::SoundVolume, Sound);
}

void UIStageMenu::OnMusic() {
    SwitchVolume(&Settings::MusicVolume, Music);
}

void UIStageMenu::OnGraphics(int sel) {
    if (Client* client = Client::Instance) {
        client->Settings.Graphics = sel;
        client->SaveSettings();
        // The new value must be in the settings before this call, which is given no value of its
        // own.
        client->UpdateSettingGrphics();
    }
}

void UIStageMenu::OnBrightness(int sel) {
    Client* client = Client::Instance;
    if (!client) {
        return;
    }
    client->Settings.Brightness = sel;
    client->SaveSettings();
    // Without a running play the choice is still saved, and only the immediate update is left out.
    if (GamePlay* play = GamePlay::Instance) {
        play->UpdateBrightness();
    }
}

void UIStageMenu::OnLayout() {
    // The menu is left before the editor opens, so that the editor's own BackPage does not lead
    // back to the menu.
    GamePage::Instance().BackPage();
    GamePage::Instance().ChangePage(GamePageID::StageLayout);
}

void UIStageMenu::OnClose() {
    GamePage::Instance().BackPage();
}

void UIStageMenu::OnCreate() {
    Sound = Object()->FindInTree("Sound");
    Music = Object()->FindInTree("Music");
    Graphics = Object()->FindInTree("Graphics");
    Brightness = Object()->FindInTree("Brightness");
}

void UIStageMenu::OnFirstFrame() {
    if (const Client* client = Client::Instance) {
        // A check knows only on and off, so a volume of 0.3 shows as on just like 1, and only 0
        // shows as off.
        GameUtil::SetButtonCheck(Sound, client->Settings.SoundVolume != 0);
        GameUtil::SetButtonCheck(Music, client->Settings.MusicVolume != 0);
        GameUtil::SetSelectorValue(Graphics, client->Settings.Graphics);
        GameUtil::SetSelectorValue(Brightness, client->Settings.Brightness);
    }
}

} // namespace Valdrenne::Game
