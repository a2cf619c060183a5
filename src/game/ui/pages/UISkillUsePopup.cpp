/*
 * Puts the choice of a slot to the player and passes the answer to a callback. The static Show
 * wraps the question in a request object and hands it to the popup manager. When that request is
 * shown, it opens the panel and links itself to the panel's component, whose button handlers then
 * answer through the link.
 */
#include "game/ui/pages/UISkillUsePopup.h"

#include "game/ui/UIPanels.h"
#include "game/ui/controls/UIListItem.h"

namespace Valdrenne::Game {

void UISkillUsePopup::Describe(TypeBuilder<UISkillUsePopup>& type) {
    type.Method("OnSlot", &UISkillUsePopup::OnSlot);
    type.Method("OnClose", &UISkillUsePopup::OnClose);
}

void UISkillUsePopup::ThisPopup::Show() {
    UIPanels::SkillUsePopup.Show(true);
    UI = UIPanels::SkillUsePopup.GetComponent<UISkillUsePopup>();
    if (UI) {
        // The shared pointer exists because the static Show makes the request with make_shared. A
        // request made in another way would throw here.
        UI->Popup = std::static_pointer_cast<ThisPopup>(shared_from_this());
    }
}

bool UISkillUsePopup::ThisPopup::IsShow() const {
    return UIPanels::SkillUsePopup.IsShow();
}

void UISkillUsePopup::ThisPopup::Answer(bool chosen, int slot) const {
    // The chooser lingers to the end of the frame, and must not take a second answer.
    if (UI) {
        UI->Popup = nullptr;
    }
    if (CallbackFn) {
        // Runs while the panel is still up. Closing without a choice also comes through here, as
        // false with slot 0.
        CallbackFn(chosen, slot);
    }
    UIPanels::SkillUsePopup.Show(false);
}

void UISkillUsePopup::Show(int target, Callback callback) {
    const auto popup = std::make_shared<ThisPopup>();
    popup->Target = target;
    popup->CallbackFn = std::move(callback);
    UIPopupManager::AddPopup("skill", popup);
}

void UISkillUsePopup::OnSlot(SceneObject* row) {
    // A copy, since answering lets go of `Popup`.
    const UIListItem* tag = UIListItem::Get(row);
    if (const std::shared_ptr<ThisPopup> popup = Popup; popup && tag) {
        popup->Answer(true, tag->ID);
    }
}

void UISkillUsePopup::OnClose() {
    if (const std::shared_ptr<ThisPopup> popup = Popup) {
        popup->Hide();
    }
}

} // namespace Valdrenne::Game
