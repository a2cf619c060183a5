#pragma once

#include "base/Random.h"
#include "game/actor/Actor.h"
#include "playtest/bot/Gamepad.h"

namespace Valdrenne::Playtest {

/// The bot's swordplay. It is meant to be a fair player and not a perfect one, so that its runs say something about the
/// game's balance: it overlooks some wind-ups, and times only some of its guards well enough to parry.
class Fighter {
public:
    /// The answer to a blow that is about to land, if one is and the bot has seen it coming.
    std::optional<Intent> Defend(const Game::Actor& hero, std::span<Game::Actor* const> foes);
    /// Closes in on a point and strikes at it. `reach` is the distance from which it does.
    Intent Attack(const Game::Actor& hero, Vector3 target, float reach, bool useSkills);

private:
    /// One attack of a foe, and how the bot takes it.
    struct Threat {
        std::weak_ptr<Game::ActorAction> Action;
        float Lead = 0; ///< Seconds before the blow at which it reacts; negative for never.
    };

    float LeadFor(const Game::Actor& foe);
    std::optional<Intent> DefendAgainstShots(const Game::Actor& hero);

    RandomGenerator random_{1}; ///< Its own, so that the bot leaves the game's draws alone.
    std::vector<Threat> threats_;
    std::map<int, bool> noticedShots_; ///< By bullet id.
    DelayTimeGame nextTap_;
    bool resting_ = false;
};

} // namespace Valdrenne::Playtest
