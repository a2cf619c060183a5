/*
 * Shows a panel, restarts its banner's animation and sets the text, using the animator and text
 * object found on creation.
 */
#include "game/ui/stage/UIBanner.h"

#include "game/rules/GameUtil.h"
#include "game/ui/UIPanel.h"
#include "game/ui/Widgets.h"

namespace Valdrenne::Game {

void UIBanner::Play(UIPanel& panel, std::string_view text) {
    // Comes first, so that the banner is looked up on a panel already shown.
    panel.Show(true);
    if (const auto* banner = panel.GetComponent<UIBanner>()) {
        GameUtil::PlayAnim(banner->Anim, "play");
        GameUtil::SetText(banner->Text, text);
    }
}

void UIBanner::OnCreate() {
    Anim = Object()->GetComponent<Animator>();
    Text = Object()->FindInTree("Text");
}

} // namespace Valdrenne::Game
