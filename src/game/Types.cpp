/*
 * Registers the engine's and the utility library's types before the game's own; it has no guard,
 * so each call has to tolerate repetition.
 */
#include "game/Types.h"

#include "engine/Types.h"
#include "game/actor/Types.h"
#include "game/client/Types.h"
#include "game/stage/Types.h"
#include "game/ui/Types.h"
#include "game/ui/stage/Types.h"
#include "util/Types.h"

namespace Valdrenne::Game {

void RegisterTypes() {
    Engine::RegisterTypes();
    Util::RegisterTypes();
    RegisterClientTypes();
    RegisterActorTypes();
    RegisterInterfaceTypes();
    RegisterStageTypes();
    RegisterStageScreenTypes();
}

} // namespace Valdrenne::Game
