/*
 * Switches objects, buttons, checks, selectors and lists on behalf of the pages. A form that takes
 * an object usually looks up the component and passes it to the overload for that type, where null
 * ends the call or gives a default. `ShowWait` and `ShowLoading` go to the shared panels instead.
 */
#include "game/ui/Widgets.h"

#include "engine/ui/ListView.h"
#include "game/ui/UIPanels.h"
#include "game/ui/controls/UIButton.h"
#include "game/ui/controls/UIButtonCheck.h"
#include "game/ui/controls/UIButtonHold.h"
#include "game/ui/controls/UIButtonSelect.h"
#include "game/ui/controls/UICheck.h"

namespace Valdrenne::Game::GameUtil {

using namespace Util::ObjectFunc;

void SetActive(SceneObject* object, bool active) {
    // Compares with the object's own switch, not its ancestors', so setting the same state again
    // makes no call.
    if (object && object->IsActiveSelf() != active) {
        object->SetActive(active);
    }
}

void SetActive(UIButton* button, bool active) {
    if (button) {
        SetActive(button->Object(), active);
    }
}

bool IsActive(const SceneObject* object) {
    // Stricter than what `SetActive` sets: an object switched on under an inactive parent still
    // gives false.
    return object && object->IsActive();
}

void SetEnable(Component* component, bool enable) {
    if (component) {
        component->SetEnabled(enable);
    }
}

void ShowWait(bool show) {
    // Not counted: after two `ShowWait(true)`, one `ShowWait(false)` hides the panel.
    UIPanels::Wait.Show(show);
}

void ShowLoading(bool show) {
    UIPanels::Loading.Show(show);
}

void SetButtonEnable(SceneObject* object, bool enable) {
    // The three kinds are separate components, so each is tried and those not found are ignored.
    SetButtonEnable(GetComponentInGameObject<UIButton>(object), enable);
    SetButtonEnable(GetComponentInGameObject<UIButtonHold>(object), enable);
    SetButtonEnable(GetComponentInGameObject<UIButtonCheck>(object), enable);
}

void SetButtonEnable(UIButton* button, bool enable) {
    if (button) {
        button->SetEnable(enable);
    }
}

void SetButtonEnable(UIButtonHold* button, bool enable) {
    if (button) {
        button->SetEnable(enable);
    }
}

void SetButtonEnable(UIButtonCheck* button, bool enable) {
    SetEnable(button, enable);
}

void SetButtonCheck(SceneObject* object, bool check) {
    SetButtonCheck(GetComponentInGameObject<UIButtonCheck>(object), check);
}

void SetButtonCheck(UIButtonCheck* button, bool check) {
    if (button) {
        button->SetCheck(check);
    }
}

bool GetButtonCheck(const SceneObject* object) {
    return GetButtonCheck(GetComponentInGameObject<UIButtonCheck>(object));
}

bool GetButtonCheck(const UIButtonCheck* button) {
    return button && button->Check();
}

void SetCheck(SceneObject* object, bool check) {
    // `UICheck` is looked up here, `UIButtonCheck` in `SetButtonCheck`; neither call reaches the
    // other's component.
    SetCheck(GetComponentInGameObject<UICheck>(object), check);
}

void SetCheck(UICheck* display, bool check) {
    if (display) {
        display->SetCheck(check);
    }
}

bool GetCheck(const SceneObject* object) {
    return GetCheck(GetComponentInGameObject<UICheck>(object));
}

bool GetCheck(const UICheck* display) {
    return display && display->Check();
}

void SetSelectorValue(SceneObject* object, int value) {
    SetSelectorValue(GetComponentInGameObject<UISelector>(object), value);
}

void SetSelectorValue(UISelector* selector, int value) {
    if (selector) {
        selector->SetValue(value);
    }
}

int GetSelectorValue(const SceneObject* object) {
    return GetSelectorValue(GetComponentInGameObject<UISelector>(object));
}

int GetSelectorValue(const UISelector* selector) {
    // A caller can't tell a missing selector from one whose value is 0.
    return selector ? selector->Value() : 0;
}

int GetButtonSelectValue(const SceneObject* object) {
    return GetButtonSelectValue(GetComponentInGameObject<UIButtonSelect>(object));
}

int GetButtonSelectValue(const UIButtonSelect* button) {
    return button ? button->Value : 0;
}

void SetDeactiveListItem(ListView* list) {
    // A list without a row template has nothing to hide.
    if (list && list->RowTemplate) {
        SetActive(list->RowTemplate->Object(), false);
    }
}

void SetScrollItemDeactive(ListView* list) {
    SetDeactiveListItem(list);
}

void SetScrollItemClear(ListView* list) {
    // A list without a row template isn't cleared.
    if (list && list->RowTemplate) {
        list->Clear();
    }
}

void SetScrollItemOnEnd(ListView* list, std::function<void(bool)> action) {
    if (list && action) {
        // Each call subscribes once more, and nothing here ends an earlier subscription, so call
        // it once for a list.
        list->OnEndLine.Subscribe(std::move(action));
    }
}

} // namespace Valdrenne::Game::GameUtil
