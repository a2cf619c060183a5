/*
 * Edits the on-screen controls in place, with one draggable handle made for each control in
 * OnFirstFrame. Slider, check and drags act on the controls directly, while the settings keep the
 * old values until OnOK copies the new ones over and saves them. OnCancel can therefore rebuild
 * the old state from each control's Edit and the untouched settings. OnDefault changes only what
 * is on the screen, so it still needs OK to last.
 */
#include "game/ui/stage/UIStageLayout.h"

#include "game/client/Client.h"
#include "game/rules/GameSpeed.h"
#include "game/ui/GamePage.h"
#include "game/ui/Widgets.h"
#include "game/ui/stage/UILayoutControl.h"
#include "util/ObjectFunc.h"

namespace Valdrenne::Game {

namespace {

std::vector<UILayoutControl*> HandlesOf(const Client& client) {
    return Util::ObjectFunc::GetComponentsInChildren<UILayoutControl>(client.UI, true);
}

void Leave() {
    GamePage::Instance().BackPage();
    // The flag is cleared after BackPage, so a page that sets it during that call does not leave
    // the stage paused.
    GameSpeed::Instance().Pause = false;
}

} // namespace

void UIStageLayout::Describe(TypeBuilder<UIStageLayout>& type) {
    type.Method("OnSize", &UIStageLayout::OnSize);
    type.Method("OnShow", &UIStageLayout::OnShow);
    type.Method("OnOK", &UIStageLayout::OnOK);
    type.Method("OnCancel", &UIStageLayout::OnCancel);
    type.Method("OnDefault", &UIStageLayout::OnDefault);
}

void UIStageLayout::OnSize() {
    if (!Client::Instance || !Size) {
        return;
    }
    UILayoutTarget::ResizeAll(GameUtil::GetSliderValue(Size));
    // The handles copy their scale from the controls, so the controls must be resized first.
    for (const UILayoutControl* handle : HandlesOf(*Client::Instance)) {
        handle->UpdateScale();
    }
}

void UIStageLayout::OnShow() {
    if (Show) {
        UILayoutTarget::ShowAll(GameUtil::GetButtonCheck(Show));
    }
}

void UIStageLayout::OnOK() {
    Client* client = Client::Instance;
    if (!client || !Size || !Show) {
        return;
    }
    for (const UILayoutTarget* control : UILayoutTarget::All()) {
        // Save only fills the settings in memory; the one SaveSettings below comes after all the
        // controls, the size and the visibility are in.
        control->Save();
    }
    client->Settings.ControlSize = GameUtil::GetSliderValue(Size);
    client->Settings.ControlShow = GameUtil::GetButtonCheck(Show) ? 1 : 0;
    client->SaveSettings();
    Leave();
}

void UIStageLayout::OnCancel() {
    if (!Client::Instance) {
        return;
    }
    for (const UILayoutTarget* control : UILayoutTarget::All()) {
        control->Cancel();
    }
    // Cancel restores placement alone. Size and visibility come back from the settings, which the
    // editor has not touched yet.
    UILayoutTarget::ApplySettings();
    Leave();
}

void UIStageLayout::OnDefault() {
    if (!Client::Instance) {
        return;
    }
    const Settings defaults;
    for (const UILayoutTarget* control : UILayoutTarget::All()) {
        control->Default();
    }
    UILayoutTarget::ShowAll(true);
    UILayoutTarget::ResizeAll(defaults.ControlSize);
    for (const UILayoutControl* handle : HandlesOf(*Client::Instance)) {
        // This comes last because a handle takes over both the place and the scale that its
        // control has by now.
        handle->Setup();
    }
    ShowValues(defaults);
}

void UIStageLayout::OnFirstFrame() {
    List = Object()->FindInTree("List");
    Size = Object()->FindInTree("Size");
    Show = Object()->FindInTree("Show");
    if (List) {
        for (UILayoutTarget* control : UILayoutTarget::All()) {
            CreateObject(control->Object()->Name, List)->AddComponent<UILayoutControl>()->Target = control;
            // Setup also makes sure that the control has its Rect, even if it was hidden, because
            // a handle without it would ignore drags.
            control->Setup();
        }
    }
    if (const Client* client = Client::Instance) {
        ShowValues(client->Settings);
    }
}

void UIStageLayout::ShowValues(const Settings& settings) const {
    GameUtil::SetSliderValue(Size, settings.ControlSize);
    GameUtil::SetButtonCheck(Show, settings.ControlShow != 0);
}

} // namespace Valdrenne::Game
