#include "util/Etc.h"

#include "base/Text.h"
#include "engine/scene/GameTime.h"

namespace Valdrenne::Util::Etc {

using namespace Engine;

int GetNumByObjectName(const SceneObject* object) {
    std::string_view name = object ? Text::Trim(object->Name) : "";
    if (name.starts_with('+') && !name.starts_with("+-")) {
        name.remove_prefix(1);
    }
    return Text::ParseNumber<int>(name).value_or(0);
}

Routine WaitProc(float gameSeconds, std::function<void(float)> onProgress) {
    for (float elapsed = 0.0f; gameSeconds > 0.0f;) {
        elapsed += GameTime::Delta();
        if (onProgress) {
            onProgress(std::min(elapsed / gameSeconds, 1.0f));
        }
        if (elapsed > gameSeconds) {
            break;
        }
        co_await NextFrame();
    }
}

} // namespace Valdrenne::Util::Etc
