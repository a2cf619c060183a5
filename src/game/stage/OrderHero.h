#pragma once

#include "game/actor/Actor.h"
#include "game/stage/GamePlay.h"

namespace Valdrenne::Game {

/// Passes the player's order to the hero. It is dropped unless a stage is being played.
template <class... Args>
void OrderHero(void (Actor::*order)(Args...), Args... args) {
    if (const GamePlay* play = GamePlay::Instance; play && play->Playing() && play->Hero) {
        std::invoke(order, *play->Hero, args...);
    }
}

/// Repeats a direction that the player is still holding. Keys and sticks report only changes, while an attack turns
/// the hero and a boss's introduction stops him.
inline void RenewHeldMove(Vector2 held) {
    const Actor* hero = GamePlay::Instance ? GamePlay::Instance->Hero.Get() : nullptr;
    if (held != Vector2::Zero && hero && !hero->IsPlayingAction(true)) {
        OrderHero(&Actor::JoystickDrag, held);
    }
}

} // namespace Valdrenne::Game
