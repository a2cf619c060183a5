/*
 * Shows a notice by playing its text on the message panel.
 */
#include "game/ui/stage/UIStageMsg.h"

#include "game/ui/UIPanels.h"

namespace Valdrenne::Game {

void UIStageMsg::Show(std::string_view text) {
    Play(UIPanels::StageMsg, text);
}

} // namespace Valdrenne::Game
