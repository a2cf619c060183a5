/*
 * Turns an Intent into gamepad events for the InputState. The pad is connected with the first
 * Apply and stays so until Unplug, after which another Apply connects it again.
 */
#include "playtest/bot/Gamepad.h"

#include "game/actor/Actor.h"

namespace Valdrenne::Playtest {

namespace {

using namespace Engine;

constexpr int Id = 1;
constexpr PadButton GuardButton = PadButton::LeftShoulder;

} // namespace

void Gamepad::Apply(const Intent& intent, bool guardIsUp, InputState& input) {
    const auto set = [&input](PadButton button, bool down) { input.Feed(PadButtonEvent{Id, button, down}); };
    if (!std::exchange(plugged_, true)) {
        input.Feed(PadConnectionEvent{Id, true, GamepadKind::XInput});
    }

    // The game hears only of changes, and stops the hero by itself at times. A thumb is never quite still either.
    eased_ = !eased_;
    const Vector3 direction = intent.Move.Normalized() * (eased_ ? 0.999f : 1.0f);
    // Move is a direction in the world, so it is projected onto what the game makes of stick right
    // and stick up.
    const Vector2 stick{Dot(direction, Game::Actor::CalcMoveDir(Vector3::Right)),
                        Dot(direction, Game::Actor::CalcMoveDir(Vector3::Up))};
    input.Feed(PadStickEvent{Id, PadStick::Left, stick});

    // Sending the opposite state first makes the wanted one a fresh change, even if the hero
    // missed the earlier event.
    if (intent.Guard != guardIsUp) {
        set(GuardButton, !intent.Guard);
        set(GuardButton, intent.Guard);
    }
    if (intent.Tap) {
        set(*intent.Tap, true);
        set(*intent.Tap, false);
    }
}

void Gamepad::Unplug(InputState& input) {
    if (std::exchange(plugged_, false)) {
        input.Feed(PadConnectionEvent{Id, false, GamepadKind::XInput});
    }
}

} // namespace Valdrenne::Playtest
