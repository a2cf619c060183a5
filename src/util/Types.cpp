#include "util/Types.h"

#include "util/DontDestroyOnLoad.h"
#include "util/GameObjectPool.h"
#include "util/RemoveAtTime.h"
#include "util/Updater.h"

namespace Valdrenne::Util {

using Engine::RegisterComponent;

void RegisterTypes() {
    RegisterComponent<DontDestroyOnLoad>();
    RegisterComponent<GameObjectPool>();
    RegisterComponent<GameUpdater>();
    RegisterComponent<RemoveAtTime>();
}

} // namespace Valdrenne::Util
