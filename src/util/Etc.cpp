/*
 * Small engine helpers that share no state: reading a number from an object's name, placing a
 * world point in an interface rectangle, setting animator parameters and reporting progress over
 * time.
 */
#include "util/Etc.h"

#include "base/Text.h"
#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameTime.h"
#include "engine/ui/AnchoredRect.h"

namespace Valdrenne::Util::Etc {

using namespace Engine;

int GetNumByObjectName(const SceneObject* object) {
    std::string_view name = object ? Text::Trim(object->Name) : "";
    // Without the second test, "+-5" would lose its plus and be parsed as "-5".
    if (name.starts_with('+') && !name.starts_with("+-")) {
        name.remove_prefix(1);
    }
    return Text::ParseNumber<int>(name).value_or(0);
}

bool GetWorldPos(const Camera* camera, AnchoredRect* rect, Vector3 target, Vector3 offset, float margin,
                 Vector3& position) {
    position = Vector3::Zero;
    if (!camera || !rect) {
        return false;
    }
    // The offset is added after projection, so its x and y are pixels at any distance; its z adds
    // to the returned z.
    const Vector3 onScreen = camera->WorldToScreenPoint(target) + offset;
    position = ToVector3(rect->ScreenToLocal(ToVector2(onScreen)), onScreen.z);
    if (margin > 0.0f) {
        const Rect area = rect->LocalRect();
        // With an area from -100 to 100 and a margin of 10, an x of 130 becomes 90.
        position.x = Math::Clamp(position.x, area.Min().x + margin, area.Max().x - margin);
        position.y = Math::Clamp(position.y, area.Min().y + margin, area.Max().y - margin);
    }
    return true;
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

// For 1 second and frames of 0.4, the reports are 0.4, 0.8 and 1, the last cut down from 1.2. For
// 0 seconds or less the loop never runs and nothing is reported.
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
