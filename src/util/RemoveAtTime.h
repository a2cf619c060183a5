#pragma once

#include "engine/scene/Component.h"

namespace Valdrenne {

/// Destroys its object a while after each time that it is enabled.
class RemoveAtTime final : public Engine::Component {
public:
    static void Describe(TypeBuilder<RemoveAtTime>& type);

    float RemoveTime = 1.0f;         ///< Seconds of game time.
    std::function<void()> OnDestroy; ///< When set, runs in place of destroying the object.

    /// Starts the wait over.
    void Reset();

private:
    void OnEnable() override { Reset(); }
    Engine::Routine WaitProc();

    Engine::RoutineHandle wait_;
};

} // namespace Valdrenne
