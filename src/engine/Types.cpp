#include "engine/Types.h"

#include "engine/assets/TextLoaders.h"

namespace Valdrenne::Engine {

void RegisterTypes() {
    Assets::RegisterLoader(".json", LoadJsonAsset);
    Assets::RegisterLoader(".txt", LoadTextAsset);
}

} // namespace Valdrenne::Engine
