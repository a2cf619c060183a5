/*
 * Loads the hero's template at this object's place and rotation, then holds him there in his lobby
 * animation. An instance without an Actor is destroyed again.
 */
#include "game/stage/LobbyHero.h"

#include "game/actor/Actor.h"
#include "game/client/Client.h"

namespace Valdrenne::Game {

void LobbyHero::LoadLobbyHero() {
    SceneObject* object =
        Instantiate(Client::LoadAsset<Template>("Actor", "Hero01"), Object()->Position(), Object()->Rotation());
    Actor* hero = object ? object->GetComponent<Actor>() : nullptr;
    if (!hero) {
        Destroy(object);
        return;
    }
    hero->IsMovable = false;
    hero->PlayAnim("lobby");
}

} // namespace Valdrenne::Game
