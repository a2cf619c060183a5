#pragma once

namespace Valdrenne::Game {

/// Registers the game's components and data assets, and those of the libraries that it uses. Calling it again is
/// harmless.
void RegisterTypes();

} // namespace Valdrenne::Game
