#pragma once

#include "base/math/Vector2.h"
#include "engine/scene/Component.h"
#include "game/Prelude.h"

namespace Valdrenne::Engine {
enum class DeviceChange;
}

namespace Valdrenne::Game {

/// Passes the actions of the `PlayerInput` beside it on to the hero, and the back key to the application.
class GameInput final : public Component {
public:
    static void Describe(TypeBuilder<GameInput>& type);

    // The gamepad that was used or plugged in last.
    static bool IsGamePad();
    static bool IsXboxPad();
    static bool IsPSPad();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    void OnDeviceChange(DeviceChange change);

    void OnEsc();
    void OnMove(Vector2 direction);
    void OnAttack1();
    void OnAttack2();
    void OnAttack3();
    void OnGuardOn();
    void OnGuardOff();
    void OnDodge();

    // In the action map, with nothing to do.
    void OnMenuPrev() {}
    void OnMenuNext() {}
    void OnSelectItem(Vector2 /*direction*/) {}

    Vector2 held_; ///< Where the keys or the stick point.
};

} // namespace Valdrenne::Game
