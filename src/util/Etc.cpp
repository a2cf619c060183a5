#include "util/Etc.h"

#include "base/Text.h"
#include "engine/animation/Animator.h"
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

bool HasParameter(const Animator* animator, std::string_view name) {
    return animator && animator->HasParameter(name);
}

void SetAnimatorValue(Animator* animator, std::string_view name, float value) {
    if (HasParameter(animator, name)) {
        animator->SetFloat(name, value);
    }
}

void SetAnimatorValue(Animator* animator, std::string_view name, bool value) {
    if (HasParameter(animator, name)) {
        animator->SetBool(name, value);
    }
}

void SetAnimatorValue(Animator* animator, std::string_view name, int value) {
    if (HasParameter(animator, name)) {
        animator->SetInteger(name, value);
    }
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
