/*
 * Registers the component types of the stage interface, one call for each type, in alphabetical
 * order.
 */
#include "game/ui/stage/Types.h"

#include "game/ui/stage/UIBossName.h"
#include "game/ui/stage/UIIcons.h"
#include "game/ui/stage/UILayoutControl.h"
#include "game/ui/stage/UILayoutControlImg.h"
#include "game/ui/stage/UILayoutTarget.h"
#include "game/ui/stage/UIMiniMap.h"
#include "game/ui/stage/UIStage.h"
#include "game/ui/stage/UIStageEnd.h"
#include "game/ui/stage/UIStageHead.h"
#include "game/ui/stage/UIStageLayout.h"
#include "game/ui/stage/UIStageMenu.h"
#include "game/ui/stage/UIStageMsg.h"
#include "game/ui/stage/UIStageStart.h"
#include "game/ui/stage/UITips.h"
#include "game/ui/stage/UIWorldPos.h"

namespace Valdrenne::Game {

// A new component of these screens needs its header included above and a call here. The shared
// base UIBanner has no call of its own, while UIBossName, which derives from it, does. UITip and
// UITips are separate types and each needs its own call.
void RegisterStageScreenTypes() {
    RegisterComponent<UIBossName>();
    RegisterComponent<UIIcons>();
    RegisterComponent<UILayoutControl>();
    RegisterComponent<UILayoutControlImg>();
    RegisterComponent<UILayoutTarget>();
    RegisterComponent<UIMiniMap>();
    RegisterComponent<UIStage>();
    RegisterComponent<UIStageEnd>();
    RegisterComponent<UIStageHead>();
    RegisterComponent<UIStageLayout>();
    RegisterComponent<UIStageMenu>();
    RegisterComponent<UIStageMsg>();
    RegisterComponent<UIStageStart>();
    RegisterComponent<UITip>();
    RegisterComponent<UITips>();
    RegisterComponent<UIWorldPos>();
}

} // namespace Valdrenne::Game
