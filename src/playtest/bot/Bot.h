#pragma once

#include "game/stage/GamePlay.h"
#include "playtest/bot/Fighter.h"

namespace Valdrenne::Game {
class DoorEnd;
class TreasureBox;
class TriggerRoom;
} // namespace Valdrenne::Game

namespace Valdrenne::Playtest {

/// Plays a stage to its result screen: fights what is in its way, collects what is near, and makes for the exit. It
/// reads the scene freely, but acts only through a gamepad.
class Bot {
public:
    /// Feeds one frame's input. Once the result screen shows, lets go and gives true.
    bool Step(Engine::InputState& input);

private:
    /// Something worth a detour: a pickup, a shrine or a chest.
    struct Errand {
        Ref<Engine::Component> Target;
        DelayTimeGame Patience;
    };

    /// What the bot remembers of the level that it is in.
    struct Level {
        Ref<Game::GamePlay> Play;
        Ref<Game::DoorEnd> Exit;
        std::vector<Ref<Game::TriggerRoom>> Rooms;
        std::vector<Ref<Game::TreasureBox>> Chests;
        std::vector<Ref<Engine::Component>> Abandoned;
        Bot::Errand Errand;
        DelayTimeGame NextSearch;
        Vector3 Anchor; ///< Where it last was when it was getting on.
        float StuckSeconds = 0;
        Vector3 Sidestep;
        DelayTimeGame Sidestepping;
    };

    void Enter(Game::GamePlay& play);
    Intent Decide(const Game::Actor& hero);
    /// The monsters of a locked room, or else those that are after the hero.
    std::vector<Game::Actor*> FindFoes(const Game::Actor& hero) const;
    Engine::Component* FindErrand(const Game::Actor& hero) const;
    std::optional<Intent> RunErrand(const Game::Actor& hero);
    void AvoidGettingStuck(const Game::Actor& hero, Intent& intent);

    Gamepad pad_;
    Fighter fighter_;
    RandomGenerator random_{2};
    Level level_;
};

} // namespace Valdrenne::Playtest
