/*
 * Gives the component system one RegisterComponent call for each interface component. The three
 * blocks follow the folders of the includes: general panels first, then the controls, then the
 * pages. Each type is a template argument, so its header has to be included above.
 */
#include "game/ui/Types.h"

#include "game/ui/UILoading.h"
#include "game/ui/UIMessageBox.h"
#include "game/ui/UIMessagePopup.h"
#include "game/ui/UIShowHidePanel.h"
#include "game/ui/UIWait.h"
#include "game/ui/controls/UIAniValue.h"
#include "game/ui/controls/UIButton.h"
#include "game/ui/controls/UIButtonCheck.h"
#include "game/ui/controls/UIButtonHold.h"
#include "game/ui/controls/UIButtonSelect.h"
#include "game/ui/controls/UICamera.h"
#include "game/ui/controls/UICheck.h"
#include "game/ui/controls/UIDrag.h"
#include "game/ui/controls/UIElement.h"
#include "game/ui/controls/UIFramePerSeconds.h"
#include "game/ui/controls/UIGameInputIcon.h"
#include "game/ui/controls/UIGameValue.h"
#include "game/ui/controls/UIGauge.h"
#include "game/ui/controls/UIInfiniteScrollItem.h"
#include "game/ui/controls/UIJoystick.h"
#include "game/ui/controls/UIListItem.h"
#include "game/ui/controls/UIScrollRectSnap.h"
#include "game/ui/controls/UIScrollUV.h"
#include "game/ui/controls/UISelector.h"
#include "game/ui/controls/UIString.h"
#include "game/ui/pages/UIDev.h"
#include "game/ui/pages/UIInven.h"
#include "game/ui/pages/UILanguage.h"
#include "game/ui/pages/UILobby.h"
#include "game/ui/pages/UILoginPopup.h"
#include "game/ui/pages/UIOpenBox.h"
#include "game/ui/pages/UIRace.h"
#include "game/ui/pages/UISave.h"
#include "game/ui/pages/UISettings.h"
#include "game/ui/pages/UISkill.h"
#include "game/ui/pages/UISkillUsePopup.h"
#include "game/ui/pages/UIStatus.h"
#include "game/ui/pages/UISuggestionsPopup.h"
#include "game/ui/pages/UITitle.h"
#include "game/ui/pages/UIWorld.h"

namespace Valdrenne::Game {

// This is a fixed list: a new panel, control or page needs an include and a line in the matching
// block. No panel is opened or looked up here.
void RegisterInterfaceTypes() {
    RegisterComponent<UILoading>();
    // Only the box itself is a component. The ThisPopup objects that wait in the queue derive from
    // UIPopup and are made with make_shared, so they have no line here.
    RegisterComponent<UIMessageBox>();
    // UIMessagePopup declares no Describe of its own, while UILoading and UIMessageBox use theirs
    // to publish methods by name.
    RegisterComponent<UIMessagePopup>();
    RegisterComponent<UIShowHidePanel>();
    RegisterComponent<UIWait>();

    RegisterComponent<UIAniValue>();
    RegisterComponent<UIButton>();
    RegisterComponent<UIButtonCheck>();
    RegisterComponent<UIButtonHold>();
    RegisterComponent<UIButtonSelect>();
    RegisterComponent<UICamera>();
    RegisterComponent<UICheck>();
    RegisterComponent<UIDrag>();
    RegisterComponent<UIElement>();
    RegisterComponent<UIFramePerSeconds>();
    RegisterComponent<UIGameInputIcon>();
    RegisterComponent<UIGameValue>();
    RegisterComponent<UIGauge>();
    RegisterComponent<UIInfiniteScrollItem>();
    RegisterComponent<UIJoystick>();
    RegisterComponent<UIListItem>();
    RegisterComponent<UIScrollRectSnap>();
    RegisterComponent<UIScrollUV>();
    RegisterComponent<UISelector>();
    // UISelectorItem is the one type here without an include of its own name; it arrives through
    // one of the headers above.
    RegisterComponent<UISelectorItem>();
    RegisterComponent<UIString>();

    // Unlike the controls, this block does not keep the order of its includes, so compare the two
    // by name when adding a page.
    RegisterComponent<UIDev>();
    RegisterComponent<UILobby>();
    RegisterComponent<UILoginPopup>();
    RegisterComponent<UIOpenBox>();
    RegisterComponent<UITitle>();
    RegisterComponent<UIWorld>();
    RegisterComponent<UIInven>();
    RegisterComponent<UILanguage>();
    RegisterComponent<UIRace>();
    RegisterComponent<UISave>();
    RegisterComponent<UISettings>();
    RegisterComponent<UISkill>();
    RegisterComponent<UISkillUsePopup>();
    RegisterComponent<UIStatus>();
    RegisterComponent<UISuggestionsPopup>();
}

} // namespace Valdrenne::Game
