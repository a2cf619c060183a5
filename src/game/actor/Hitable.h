#pragma once

#include "engine/scene/Component.h"
#include "game/Prelude.h"

namespace Valdrenne::Common {
struct ActorStatus;
}

namespace Valdrenne::Engine {
class Collider;
struct CastHit;
} // namespace Valdrenne::Engine

namespace Valdrenne::Game {

class Actor;
struct ActorActionData;

/// The base of everything that blades and bullets can strike.
class Hitable : public Component {
public:
    static void Describe(TypeBuilder<Hitable>& type);

    static constexpr int TeamNeutral = 0;
    static constexpr int TeamHero = 1;
    static constexpr int TeamMonster = 2;

    int Team = TeamNeutral;

    /// True makes blades and bullets pass by.
    virtual bool NoHit() const { return false; }

    /// A bullet has neither an `attacker` nor an `act`. `dir` is the way that the blow travels.
    virtual void OnHit(Collider* collider, Actor* attacker, const ActorStatus* atstatus, const ActorActionData* act,
                       Vector3 pos, Vector3 dir);

    /// The one on the collider's object or its nearest parent.
    static Hitable* GetHitable(const Collider* collider);
};

/// Puts the colliders named "Guard" first, and otherwise the nearest.
void SortGuardsFirst(std::vector<CastHit>& hits);

} // namespace Valdrenne::Game
