#pragma once

#include "base/Event.h"
#include "game/Prelude.h"

#include <string>

/// The game's two buses. Listeners subscribe when they are enabled and unsubscribe when they are disabled.
namespace Valdrenne::Game::GameEvent {

enum class Event {
    None = 0,
    ChangeGameValue = 1, ///< The player record has changed.
    StartGame = 2,       ///< A level has been set up.
    HeroDie = 101,
    HeroShoot = 102,
    HeroMed = 103,
    HeroHP = 104,
    HeroStamina = 105,
    BossHP = 201,
    Key = 1004,
    ChangeInputDevice = 100001,
};

inline Valdrenne::Event<Event> OnEvent;

/// A trigger's name and a value, from trigger points to spawn points and traps.
inline Valdrenne::Event<const std::string&, float> OnTrigger;

} // namespace Valdrenne::Game::GameEvent
