#pragma once

#include "game/rules/GameEvent.h"
#include "game/ui/controls/Control.h"

namespace Valdrenne::Game {

/// Shows the button glyph of the kind of gamepad in use, and none without one.
class UIGameInputIcon final : public Component {
public:
    static void Describe(TypeBuilder<UIGameInputIcon>& type);

    Ref<SceneObject> XBoxPad;
    Ref<SceneObject> PSPad;

private:
    void OnFirstFrame() override { UpdateUI(); }
    void OnEnable() override;
    void OnDisable() override;
    void OnGameEvent(GameEvent::Event event);

    void UpdateUI() const;
};

} // namespace Valdrenne::Game
