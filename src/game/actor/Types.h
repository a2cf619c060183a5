#pragma once

namespace Valdrenne::Game {

/// Registers the actor's components, its timeline track and its AI tasks.
void RegisterActorTypes();

} // namespace Valdrenne::Game
