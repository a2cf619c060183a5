/*
 * Fills the banner with the current stage's name, if there is stage data, then asks for the tips
 * three seconds later either way.
 */
#include "game/ui/stage/UIStageStart.h"

#include "game/client/Client.h"
#include "game/rules/GameUtil.h"
#include "game/ui/Widgets.h"
#include "game/ui/stage/UIStage.h"

namespace Valdrenne::Game {

Routine UIStageStart::StartProc() {
    constexpr float SecondsBeforeTips = 3;

    if (const Client* client = Client::Instance; client && client->CurStageData) {
        GameUtil::SetText(Name, GameUtil::GetString(client->CurStageData->Name));
    }
    co_await WaitSeconds(SecondsBeforeTips);
    UIStage::ShowTips();
}

} // namespace Valdrenne::Game
