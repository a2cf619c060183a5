#include "game/rules/GameSpeed.h"

namespace Valdrenne::Game {

float GameSpeed::Speed() const {
    if (Pause) {
        return 0;
    }
    return SlowSpeed > 0 ? Math::Clamp01(SlowSpeed) : 1;
}

void GameSpeed::Slow(float slow, float time) {
    SlowRoutine.Stop();
    SlowRoutine = StartRoutine(SlowProc(slow, time));
}

Routine GameSpeed::SlowProc(float slow, float time) {
    SlowSpeed = slow;
    co_await WaitRealSeconds(time);
    SlowSpeed = 0;
}

void GameSpeed::OnAfterFrame() {
    GameTime::SetScale(Speed());
}

void GameSpeed::OnDestroyed() {
    // The next scene may never make a keeper, and must not stay frozen.
    GameTime::SetScale(1);
}

void GameSpeed::Reset() {
    Pause = false;
    SlowSpeed = 0;
}

} // namespace Valdrenne::Game
