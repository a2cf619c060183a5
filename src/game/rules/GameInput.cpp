/*
 * Routes player input. Actions arrive by method name and become orders to the hero through
 * `OrderHero`, while the back key goes to the `Client`. The last move direction is stored, so that
 * `OnFrame` can renew it between two move actions. Device changes are passed on as a game event,
 * and the static queries tell which pad is current.
 */
#include "game/rules/GameInput.h"

#include "engine/input/Input.h"
#include "game/client/Client.h"
#include "game/rules/GameEvent.h"
#include "game/stage/OrderHero.h"

namespace Valdrenne::Game {

void GameInput::Describe(TypeBuilder<GameInput>& type) {
    // The menu and item actions have empty handlers but are listed too, so that their names still
    // resolve.
    type.Method("OnEsc", &GameInput::OnEsc);
    type.Method("OnMove", &GameInput::OnMove);
    type.Method("OnAttack1", &GameInput::OnAttack1);
    type.Method("OnAttack2", &GameInput::OnAttack2);
    type.Method("OnAttack3", &GameInput::OnAttack3);
    type.Method("OnGuardOn", &GameInput::OnGuardOn);
    type.Method("OnGuardOff", &GameInput::OnGuardOff);
    type.Method("OnDodge", &GameInput::OnDodge);
    type.Method("OnMenuPrev", &GameInput::OnMenuPrev);
    type.Method("OnMenuNext", &GameInput::OnMenuNext);
    type.Method("OnSelectItem", &GameInput::OnSelectItem);
}

bool GameInput::IsGamePad() {
    return GetService<Input>().CurrentGamepad().has_value();
}

bool GameInput::IsXboxPad() {
    // Without a gamepad the optional is empty and compares unequal to every kind, so no separate
    // test is needed.
    return GetService<Input>().CurrentGamepad() == GamepadKind::XInput;
}

bool GameInput::IsPSPad() {
    return GetService<Input>().CurrentGamepad() == GamepadKind::DualShock;
}

void GameInput::OnEnable() {
    GetService<Input>().OnDeviceChange.Subscribe(this, &GameInput::OnDeviceChange);
}

void GameInput::OnDisable() {
    GetService<Input>().OnDeviceChange.Unsubscribe(this, &GameInput::OnDeviceChange);
}

void GameInput::OnFrame() {
    RenewHeldMove(held_);
}

void GameInput::OnDeviceChange(DeviceChange /*change*/) {
    // The kind of change is dropped; listeners ask the static queries for the present device.
    GameEvent::OnEvent.Raise(GameEvent::Event::ChangeInputDevice);
}

void GameInput::OnEsc() {
    if (Client::Instance) {
        Client::Instance->OnEsc();
    }
}

void GameInput::OnMove(Vector2 direction) {
    // Stored before the order, so that the next `OnFrame` renews this direction and not the
    // previous one.
    held_ = direction;
    OrderHero(&Actor::JoystickDrag, direction);
}

void GameInput::OnAttack1() {
    OrderHero(&Actor::Attack1);
}

void GameInput::OnAttack2() {
    OrderHero(&Actor::Attack2);
}

void GameInput::OnAttack3() {
    OrderHero(&Actor::Attack3);
}

void GameInput::OnGuardOn() {
    OrderHero(&Actor::GuardOn);
}

void GameInput::OnGuardOff() {
    OrderHero(&Actor::GuardOff);
}

void GameInput::OnDodge() {
    OrderHero(&Actor::Dodge);
}

} // namespace Valdrenne::Game
