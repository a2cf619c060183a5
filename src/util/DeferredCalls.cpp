/*
 * Parks an action in a routine on a throwaway scene object, which the routine destroys after the
 * action has run.
 */
#include "util/DeferredCalls.h"

#include "engine/scene/Scene.h"

namespace Valdrenne::Util {
namespace {

using namespace Engine;

// Everything is taken by value, since the caller's variables are gone by the time the wait ends.
Routine CallProc(Ref<SceneObject> carrier, Wait wait, std::function<void()> action) {
    co_await std::move(wait);
    action();
    Destroy(carrier);
}

template <class Caller>
void Defer(Wait wait, std::function<void()> action) {
    // Calling an empty function would throw, so none is scheduled.
    if (action) {
        SceneObject* carrier = CreateObject(TypeOf<Caller>().Name());
        carrier->AddComponent<Caller>()->StartRoutine(CallProc(carrier, std::move(wait), std::move(action)));
    }
}

} // namespace

void CallNextFrame::Call(std::function<void()> action) {
    Defer<CallNextFrame>(NextFrame(), std::move(action));
}

void CallNextTime::Call(float gameSeconds, std::function<void()> action) {
    Defer<CallNextTime>(WaitSeconds(gameSeconds), std::move(action));
}

} // namespace Valdrenne::Util
