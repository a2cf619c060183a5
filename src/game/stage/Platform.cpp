/*
 * Measures how far the platform has moved since the last frame and moves the listed actors by as
 * much. The trigger callbacks keep that list.
 */
#include "game/stage/Platform.h"

#include "base/math/Extentions.h"
#include "game/actor/Actor.h"
#include "game/actor/RefList.h"

namespace Valdrenne::Game {

void Platform::OnFirstFrame() {
    // Without this, the first frame would count the distance from Pos's initial value as movement.
    Pos = Object()->Position();
}

void Platform::OnFrame() {
    const Vector3 move = XZ(Object()->Position() - Pos);
    Pos = Object()->Position();
    std::erase(Actors, nullptr);

    std::vector<Ref<Actor>> carried;
    for (Actor* actor : Actors) {
        if (AddOnce(carried, actor)) {
            actor->MovePos(move);
        }
    }
}

void Platform::OnTriggerEnter(Collider* character) {
    if (auto* actor = character->Object()->GetComponentInParent<Actor>()) {
        Actors.emplace_back(actor);
    }
}

void Platform::OnTriggerLeave(Collider* character) {
    const auto* actor = character->Object()->GetComponentInParent<Actor>();
    // Removes one entry only, so an actor with two colliders inside is still carried after one
    // leaves.
    if (const auto found = std::ranges::find(Actors, actor, &Ref<Actor>::Get); found != Actors.end()) {
        Actors.erase(found);
    }
}

} // namespace Valdrenne::Game
