/*
 * Reads distances, walks, coming blows, shots and traps from the scene without changing it or
 * keeping state. Distances are measured along the ground throughout. LeadsIntoTrap builds on
 * TimeToBlow, which reads the timeline of an actor's current action.
 */
#include "playtest/bot/Senses.h"

#include "base/math/Extentions.h"
#include "engine/navigation/Navigation.h"
#include "engine/scene/Scene.h"
#include "engine/timeline/TimelinePlayer.h"
#include "game/actor/action/ActorActionPlayableTrack.h"
#include "game/actor/weapon/Projectile.h"
#include "game/stage/TrapActor.h"

#include <ranges>

namespace Valdrenne::Playtest::Senses {
namespace {

using namespace Game;

constexpr float CornerReached = 0.3f;
constexpr float HeroRadius = 0.7f;
constexpr float TrapRadius = 2.4f;
constexpr float TrapCrossingSeconds = 1.1f;

} // namespace

float Gap(Vector3 a, Vector3 b) {
    return XZ(a - b).Length();
}

std::optional<float> WalkLength(Vector3 from, Vector3 goal, float reach) {
    const std::vector<Vector3> corners = Navigation::FindPath(from, goal).Corners;
    // A path may stop short of the goal. With a reach of 1.9, one that ends 1.5 away counts and
    // one that ends 3 away does not; that last gap is not part of the length.
    if (corners.empty() || Gap(corners.back(), goal) > reach) {
        return std::nullopt;
    }
    float length = 0;
    for (std::size_t index = 1; index < corners.size(); ++index) {
        length += Gap(corners[index - 1], corners[index]);
    }
    return length;
}

Vector3 Heading(Vector3 from, Vector3 goal) {
    const NavPath path = Navigation::FindPath(from, goal);
    // Without a valid path, make for the nearest point found within 4 of the start, or straight
    // for the goal if there is none.
    if (path.Status == NavPathStatus::Invalid) {
        constexpr float SearchRadius = 4;
        return XZN(Navigation::Nearest(from, SearchRadius).value_or(goal) - from);
    }
    // The first corner is passed over, and so are those closer than 0.3, or the hero would keep
    // turning towards a corner he has already reached.
    const auto next = std::ranges::find_if(path.Corners | std::views::drop(1),
                                           [from](Vector3 corner) { return Gap(corner, from) > CornerReached; });
    return XZN((next != path.Corners.end() ? *next : goal) - from);
}

std::optional<float> TimeToBlow(const Actor& actor) {
    // The speed must be positive because the wait is divided by it.
    if (!actor.ActorAction || !actor.ActorAction->Action || !actor.Playable || actor.ActionSpeed() <= 0) {
        return std::nullopt;
    }
    const float now = actor.Playable->Time();
    std::optional<float> soonest;
    for (const std::shared_ptr<TimelineTrack>& track : actor.ActorAction->Action->Tracks) {
        const auto* actions = dynamic_cast<const ActorActionPlayableTrack*>(track.get());
        if (!actions) {
            continue;
        }
        for (const ActorActionPlayableClip& clip : actions->Clips) {
            // A clip without an end never counts as over.
            if (clip.Action.ActionData.ActionType == ActorActionType::Attack && now <= clip.End.value_or(now)) {
                // At time 1.0, a clip that starts at 1.6 and plays at speed 1.5 is 0.4 seconds
                // away. Once it has started, the wait is 0.
                const float wait = std::max(clip.Start - now, 0.0f) / actor.ActionSpeed();
                soonest = std::min(wait, soonest.value_or(wait));
            }
        }
    }
    return soonest;
}

std::vector<Shot> IncomingShots(const Actor& hero) {
    std::vector<Shot> shots;
    for (const SceneObject* object : Scene::Root().Children()) {
        const auto* bullet = object->GetComponent<Projectile>();
        if (!bullet || bullet->Shooter == &hero || bullet->Speed <= 0) {
            continue;
        }
        const Vector3 direction = XZN(object->Forward());
        const Vector3 toHero = XZ(hero.Pos() - object->Position());
        const float ahead = Dot(toHero, direction);
        // What is left after taking off the part along the flight is the sideways miss. For a hero
        // 10 ahead and 0.8 aside, a bullet of size 0.3 hits, as 0.8 is below 1.0; at speed 12 it
        // arrives in 0.75 seconds.
        if (ahead > 0 && (toHero - direction * ahead).Length() < bullet->Size + HeroRadius) {
            shots.push_back({bullet->BulletID, direction, (ahead - bullet->Size - HeroRadius) / bullet->Speed});
        }
    }
    return shots;
}

bool LeadsIntoTrap(Vector3 from, Vector3 direction) {
    return std::ranges::any_of(Actor::Actors, [&](const Actor* actor) {
        // Only a step from outside to inside counts, so a hero already in range is free to walk on
        // or out.
        const bool steppingIn =
            Gap(actor->Pos(), from) > TrapRadius && Gap(actor->Pos(), from + direction) < TrapRadius;
        const TrapActor* trap = steppingIn ? actor->Object()->GetComponent<TrapActor>() : nullptr;
        // A trap with no blow to come counts as infinitely far from striking and does not hold the
        // hero up.
        return trap && trap->AutoAttack && TimeToBlow(*actor).value_or(Math::Infinity) < TrapCrossingSeconds;
    });
}

} // namespace Valdrenne::Playtest::Senses
