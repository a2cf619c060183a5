#pragma once

#include "engine/scene/Component.h"
#include "game/Prelude.h"

namespace Valdrenne::Game {

/// Blocks input while a request is on its way, and only shows its box when that takes long.
class UIWait final : public Component {
private:
    void OnFirstFrame() override { StartRoutine(ShowBoxProc()); }

    Routine ShowBoxProc();
};

} // namespace Valdrenne::Game
