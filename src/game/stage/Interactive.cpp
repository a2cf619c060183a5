/*
 * Keeps the list of enabled objects and compares each one's range with the hero's body, calling
 * OnInteract when he passes from outside to inside.
 */
#include "game/stage/Interactive.h"

#include "game/actor/Actor.h"
#include "game/stage/GamePlay.h"

namespace Valdrenne::Game {

void Interactive::Describe(TypeBuilder<Interactive>& type) {
    type.Field("Interact", &Interactive::Interact);
}

void Interactive::Check() {
    const GamePlay* play = GamePlay::Instance;
    if (!play || !play->Hero) {
        return;
    }
    const Vector3 body = play->Hero->BodyPos();
    // A copy, since a reaction may enable or disable objects.
    for (Interactive* object : std::vector(Interactives)) {
        if (!object) {
            continue;
        }
        // The new state is stored before the reaction runs, and the old one is returned for the
        // comparison.
        const bool wasInside = std::exchange(object->CheckIn, object->Check(body));
        if (object->CheckIn && !wasInside) {
            object->OnInteract();
        }
    }
}

void Interactive::OnEnable() {
    Interactives.emplace_back(this);
    OnStart();
}

void Interactive::OnDisable() {
    // The object is still listed while OnEnd runs.
    OnEnd();
    std::erase(Interactives, this);
}

} // namespace Valdrenne::Game
