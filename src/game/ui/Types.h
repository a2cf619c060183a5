#pragma once

namespace Valdrenne::Game {

/// Registers the panels' components, the controls, and the pages from the title to the stage choice.
void RegisterInterfaceTypes();

} // namespace Valdrenne::Game
