/*
 * Makes the components of this folder known to the engine in a single call. `CallNextFrame` and
 * `CallNextTime` are not in the list; `Defer` adds them directly by their C++ type.
 */
#include "util/Types.h"

#include "util/CameraScreenCapture.h"
#include "util/DontDestroyOnLoad.h"
#include "util/GameObjectPool.h"
#include "util/RemoveAtTime.h"
#include "util/Updater.h"
#include "util/UtilMarket.h"
#include "util/UtilRotate.h"
#include "util/WebUtilClient.h"

namespace Valdrenne::Util {

using Engine::RegisterComponent;

void RegisterTypes() {
    RegisterComponent<CameraScreenCapture>();
    RegisterComponent<DontDestroyOnLoad>();
    RegisterComponent<GameObjectPool>();
    RegisterComponent<GameUpdater>();
    RegisterComponent<RemoveAtTime>();
    RegisterComponent<WebUtilClient>();
    RegisterComponent<UtilMarket>();
    RegisterComponent<UtilRotate>();
}

} // namespace Valdrenne::Util
