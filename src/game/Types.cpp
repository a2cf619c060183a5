#include "game/Types.h"

#include "engine/Types.h"
#include "game/actor/Types.h"
#include "util/Types.h"

namespace Valdrenne::Game {

void RegisterTypes() {
    Engine::RegisterTypes();
    Util::RegisterTypes();
    RegisterActorTypes();
}

} // namespace Valdrenne::Game
