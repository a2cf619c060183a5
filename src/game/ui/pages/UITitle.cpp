/*
 * Fills in the version when the screen is created and starts with a blank status line, which
 * ShowText later sets by finding the screen through its panel.
 */
#include "game/ui/pages/UITitle.h"

#include "game/client/Client.h"
#include "game/ui/UIPanels.h"
#include "game/ui/Widgets.h"

namespace Valdrenne::Game {

void UITitle::ShowText(std::string_view text) {
    if (const auto* title = UIPanels::Title.GetComponent<UITitle>()) {
        GameUtil::SetText(title->Text, text);
    }
}

void UITitle::OnCreate() {
    Version = Object()->FindInTree("Version");
    Text = Object()->FindInTree("Text");
    GameUtil::SetText(Version, Client::Version());
    GameUtil::SetText(Text, "");
}

} // namespace Valdrenne::Game
