#pragma once

#include "game/Prelude.h"
#include "util/SingletonGame.h"

namespace Valdrenne::Game {

/// Keeps the time scale: pause and slow motion. Both end with the scene.
class GameSpeed final : public Component, public Util::SingletonGame<GameSpeed> {
public:
    bool Pause = false;  ///< Wins over slow motion.
    float SlowSpeed = 0; ///< 0 or less for none.
    RoutineHandle SlowRoutine;

    /// From 0 to 1.
    float Speed() const;
    /// Runs at `slow` for `time` real seconds, in place of any earlier slow motion.
    void Slow(float slow, float time);

    void StartLobby() { Reset(); }
    void EndLobby() { Reset(); }
    void StartStage() { Reset(); }
    void EndStage() { Reset(); }

private:
    void OnAfterFrame() override;
    void OnDestroyed() override;
    void Reset();
    Routine SlowProc(float slow, float time);
};

} // namespace Valdrenne::Game
