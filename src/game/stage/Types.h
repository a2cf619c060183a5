#pragma once

namespace Valdrenne::Game {

/// Registers the components of a stage and its cameras.
void RegisterStageTypes();

} // namespace Valdrenne::Game
