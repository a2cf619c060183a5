/*
 * Supplies the defaults for things that can be struck, the lookup from a collider to its owner,
 * and the order in which hits are handled.
 */
#include "game/actor/Hitable.h"

#include "engine/physics/Physics.h"
#include "engine/scene/SceneObject.h"

namespace Valdrenne::Game {

void Hitable::Describe(TypeBuilder<Hitable>& type) {
    type.Field("Team", &Hitable::Team);
}

void Hitable::OnHit(Collider*, Actor*, const ActorStatus*, const ActorActionData*, Vector3, Vector3) {}

Hitable* Hitable::GetHitable(const Collider* collider) {
    return collider ? collider->Object()->GetComponentInParent<Hitable>() : nullptr;
}

void SortGuardsFirst(std::vector<CastHit>& hits) {
    // False sorts before true, so a guard at distance 3 precedes a body at distance 1; equal kinds
    // compare by distance.
    std::ranges::sort(hits, {}, [](const CastHit& hit) {
        const bool guard = hit.Collider && hit.Collider->Object()->Name == "Guard";
        return std::pair(!guard, hit.Distance);
    });
}

} // namespace Valdrenne::Game
