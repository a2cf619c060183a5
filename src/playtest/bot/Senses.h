#pragma once

#include "game/actor/Actor.h"

/// What the bot reads from the scene.
namespace Valdrenne::Playtest::Senses {

/// Along the ground.
float Gap(Vector3 a, Vector3 b);

/// The length of the walk to within `reach` of the goal; nothing when there is no way.
std::optional<float> WalkLength(Vector3 from, Vector3 goal, float reach);

/// The direction of the next step towards the goal.
Vector3 Heading(Vector3 from, Vector3 goal);

/// Game seconds until the next blow of the actor's action begins: 0 during one, and nothing when none is to come.
std::optional<float> TimeToBlow(const Game::Actor& actor);

/// A hostile shot that will strike the hero unless he does something.
struct Shot {
    int BulletID = 0;
    Vector3 Direction;
    float Seconds = 0; ///< Until it arrives.
};

std::vector<Shot> IncomingShots(const Game::Actor& hero);

/// Whether a step in that direction leads on to a trap that is about to strike.
bool LeadsIntoTrap(Vector3 from, Vector3 direction);

} // namespace Valdrenne::Playtest::Senses
