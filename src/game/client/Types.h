#pragma once

namespace Valdrenne::Game {

/// Registers the application, its data assets, the input router and the reactions to game events.
void RegisterClientTypes();

} // namespace Valdrenne::Game
