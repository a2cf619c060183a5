/*
 * Runs one restartable wait on its object, ending in either the callback or the object's
 * destruction.
 */
#include "util/RemoveAtTime.h"

#include "engine/scene/Scene.h"

namespace Valdrenne {

void RemoveAtTime::Describe(TypeBuilder<RemoveAtTime>& type) {
    type.Field("RemoveTime", &RemoveAtTime::RemoveTime);
}

void RemoveAtTime::Reset() {
    // Without this, an earlier wait would still run out and end things too soon.
    wait_.Stop();
    wait_ = StartRoutine(WaitProc());
}

Engine::Routine RemoveAtTime::WaitProc() {
    co_await Engine::WaitSeconds(RemoveTime);
    // A copy, since the action may replace itself.
    if (const std::function<void()> action = OnDestroy) {
        action();
    } else {
        Engine::Destroy(Object());
    }
}

} // namespace Valdrenne
