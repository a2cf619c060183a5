#pragma once

namespace Valdrenne::Game {

/// Registers the screens of a running stage, its world markers and the control-layout editor.
void RegisterStageScreenTypes();

} // namespace Valdrenne::Game
