/*
 * Queues message boxes and reports their answers. The static Show wraps the request in a ThisPopup
 * and hands it to UIPopupManager; the popup's own Show opens the panel and links itself to the
 * component there. The component fills in its widgets on its first frame and passes button presses
 * back to the popup, which calls the callback and closes the panel.
 */
#include "game/ui/UIMessageBox.h"

#include "game/sound/UISound.h"
#include "game/ui/UIPanels.h"
#include "game/ui/Widgets.h"

namespace Valdrenne::Game {
namespace {

constexpr std::string_view Channel = "msg";

} // namespace

void UIMessageBox::ThisPopup::Show() {
    UIPanels::MessageBox.Show(true);
    UI = UIPanels::MessageBox.GetComponent<UIMessageBox>();
    if (UI) {
        // shared_from_this needs the popup to be owned by a shared_ptr already, which make_shared
        // in the static Show provides.
        UI->Popup = std::static_pointer_cast<ThisPopup>(shared_from_this());
    }
    if (Sound) {
        UISound::Play("Open");
    }
}

void UIMessageBox::ThisPopup::Hide() {
    Answer(Type == ShowType::OK ? RetType::OK : RetType::No);
}

bool UIMessageBox::ThisPopup::IsShow() const {
    return UIPanels::MessageBox.IsShow();
}

void UIMessageBox::ThisPopup::Answer(RetType answer) const {
    // The box lingers to the end of the frame, and must not take a second answer.
    if (UI) {
        UI->Popup = nullptr;
    }
    if (Sound) {
        // The answer's enumerator name serves as the sound name, so a Yes plays "Yes".
        UISound::Play(EnumName(answer));
    }
    // The callback runs while the panel is still shown; hiding comes last.
    if (CallbackFn) {
        CallbackFn(answer);
    }
    UIPanels::MessageBox.Show(false);
}

void UIMessageBox::Describe(TypeBuilder<UIMessageBox>& type) {
    type.Method("OnOK", &UIMessageBox::OnOK);
    type.Method("OnYes", &UIMessageBox::OnYes);
    type.Method("OnNo", &UIMessageBox::OnNo);
}

void UIMessageBox::Show(ShowType type, std::string_view text, Callback callback) {
    Show(type, text, true, std::move(callback));
}

void UIMessageBox::Show(ShowType type, std::string_view text, bool sound, Callback callback) {
    auto popup = std::make_shared<ThisPopup>();
    popup->Type = type;
    popup->Msg = text;
    popup->Sound = sound;
    popup->CallbackFn = std::move(callback);
    UIPopupManager::AddPopup(Channel, std::move(popup));
    UIPopupManager::SetOrder(Channel, 1);
    UIPopupManager::SetUpdateOnBasePage(Channel, false);
}

void UIMessageBox::OnFirstFrame() {
    if (!Popup) {
        return;
    }
    GameUtil::SetText(Object()->FindInTree("Text"), Popup->Msg);
    GameUtil::SetActive(Object()->FindInTree("OK"), Popup->Type == ShowType::OK);
    GameUtil::SetActive(Object()->FindInTree("Yes"), Popup->Type == ShowType::YesNo);
    GameUtil::SetActive(Object()->FindInTree("No"), Popup->Type == ShowType::YesNo);
}

void UIMessageBox::Answer(RetType answer) {
    // The local copy keeps the popup alive during the call, since its Answer clears the Popup
    // member, perhaps the last other owner.
    if (const std::shared_ptr<ThisPopup> popup = Popup) {
        popup->Answer(answer);
    }
}

} // namespace Valdrenne::Game
