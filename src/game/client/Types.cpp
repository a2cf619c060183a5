/*
 * Hands the game's asset and component types over for registration in a single call.
 */
#include "game/client/Types.h"

#include "game/client/Client.h"
#include "game/rules/GameEventTarget.h"
#include "game/rules/GameInput.h"
#include "game/rules/GameSettings.h"

namespace Valdrenne::Game {

void RegisterClientTypes() {
    RegisterAsset<AssetDatas>();
    RegisterAsset<GameSettings>();

    RegisterComponent<Client>();
    // `GameEventTarget` itself is absent: its `React` is pure virtual, so only the final classes
    // can be instantiated.
    RegisterComponent<GameEventTargetAnimator>();
    RegisterComponent<GameEventTargetGameObject>();
    RegisterComponent<GameEventTargetMessage>();
    RegisterComponent<GameEventTargetParticleSystem>();
    RegisterComponent<GameEventTargetShakeCamera>();
    RegisterComponent<GameInput>();
}

} // namespace Valdrenne::Game
