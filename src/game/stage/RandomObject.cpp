/*
 * Draws once as the object is created and sets it active or inactive by the result.
 */
#include "game/stage/RandomObject.h"

#include "base/Random.h"
#include "engine/scene/SceneObject.h"

namespace Valdrenne::Game {

void RandomObject::Describe(TypeBuilder<RandomObject>& type) {
    type.Field("Rate", &RandomObject::Rate);
    type.Field("Group", &RandomObject::Group);
    type.Field("Inverse", &RandomObject::Inverse);
}

void RandomObject::OnCreate() {
    bool kept = Rate > Random::Value();
    if (!Group.empty()) {
        const auto shared = std::ranges::find(GroupStates, Group, &GroupState::Group);
        if (shared == GroupStates.end()) {
            GroupStates.push_back({Group, kept});
        } else {
            // A later member's own Rate has no effect.
            kept = shared->State;
        }
    }
    // Inverse applies after sharing, so a plain and an inverse object in one group leave exactly
    // one active.
    Object()->SetActive(kept != Inverse);
}

} // namespace Valdrenne::Game
