#pragma once

#include "base/Event.h"
#include "util/SingletonGame.h"

namespace Valdrenne {

/// The frame's moments as events, for whatever is not a component itself. The client raises them.
namespace Updater {

inline Event<> OnUpdate;
inline Event<> OnLateUpdate;
inline Event<> OnFixedUpdate;

} // namespace Updater

/// A hub like `Updater` that raises its own events, from the first use of `Instance` to the next scene load.
class GameUpdater final : public Engine::Component, public Util::SingletonGame<GameUpdater> {
public:
    static inline Event<> OnUpdate;
    static inline Event<> OnLateUpdate;
    static inline Event<> OnFixedUpdate;

private:
    void OnFrame() override { OnUpdate.Raise(); }
    void OnAfterFrame() override { OnLateUpdate.Raise(); }
    void OnPhysicsStep() override { OnFixedUpdate.Raise(); }
};

} // namespace Valdrenne
