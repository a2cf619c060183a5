/*
 * Averages the frame rate over blocks of `Check` frames, timed by the real clock.
 */
#include "game/ui/controls/UIFramePerSeconds.h"

#include "base/Format.h"
#include "engine/scene/GameTime.h"
#include "game/ui/Widgets.h"

namespace Valdrenne::Game {

void UIFramePerSeconds::OnCreate() {
    GameUtil::SetText(Object(), "");
    MoveTime = GameTime::RealNow();
}

void UIFramePerSeconds::OnFrame() {
    if (++Count < Check) {
        return;
    }
    const float seconds = GameTime::RealNow() - MoveTime;
    // If 100 frames took 2 seconds, the rate is 50 and the mean frame time 20 ms.
    GameUtil::SetText(Object(), Format("{0:N2}({1:N3}ms)", Check / seconds, seconds * 1000 / Check));
    MoveTime = GameTime::RealNow();
    Count = 0;
}

} // namespace Valdrenne::Game
