#pragma once

#include "game/actor/Actor.h"
#include "game/stage/GamePlay.h"

namespace Valdrenne::Game {

/// Passes the player's order to the hero. It is dropped unless a stage is being played.
template <class... Args>
void OrderHero(void (Actor::*order)(Args...), Args... args) {
    if (const GamePlay* play = GamePlay::Instance; play && play->Playing && play->Hero) {
        std::invoke(order, *play->Hero, args...);
    }
}

} // namespace Valdrenne::Game
