/*
 * Switches two glyph objects by the kind of gamepad, on the first frame and then at each
 * ChangeInputDevice event that arrives while the component is enabled.
 */
#include "game/ui/controls/UIGameInputIcon.h"

#include "game/rules/GameInput.h"
#include "game/ui/Widgets.h"

namespace Valdrenne::Game {

void UIGameInputIcon::Describe(TypeBuilder<UIGameInputIcon>& type) {
    type.Field("XBoxPad", &UIGameInputIcon::XBoxPad);
    type.Field("PSPad", &UIGameInputIcon::PSPad);
}

void UIGameInputIcon::OnEnable() {
    GameEvent::OnEvent.Subscribe(this, &UIGameInputIcon::OnGameEvent);
}

void UIGameInputIcon::OnDisable() {
    GameEvent::OnEvent.Unsubscribe(this, &UIGameInputIcon::OnGameEvent);
}

void UIGameInputIcon::OnGameEvent(GameEvent::Event event) {
    if (event == GameEvent::Event::ChangeInputDevice) {
        UpdateUI();
    }
}

// Both objects are set on each call, so going from one pad to the other also hides the old glyph.
void UIGameInputIcon::UpdateUI() const {
    GameUtil::SetActive(XBoxPad, GameInput::IsXboxPad());
    GameUtil::SetActive(PSPad, GameInput::IsPSPad());
}

} // namespace Valdrenne::Game
