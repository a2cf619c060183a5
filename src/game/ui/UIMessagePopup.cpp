/*
 * Opens the notice panel, restarts its animation and sets its text, using the animator and text
 * object that OnCreate looked up.
 */
#include "game/ui/UIMessagePopup.h"

#include "game/rules/GameUtil.h"
#include "game/ui/UIPanels.h"
#include "game/ui/Widgets.h"

namespace Valdrenne::Game {

void UIMessagePopup::Show(std::string_view text) {
    UIPanels::MessagePopup.Show(true);
    // Without the component on the panel, the text is dropped.
    if (const auto* popup = UIPanels::MessagePopup.GetComponent<UIMessagePopup>()) {
        GameUtil::PlayAnim(popup->Anim, "play");
        GameUtil::SetText(popup->Text, text);
    }
}

void UIMessagePopup::OnCreate() {
    Anim = Object()->GetComponent<Animator>();
    Text = Object()->FindInTree("Text");
}

} // namespace Valdrenne::Game
