#pragma once

namespace Valdrenne::Engine {

/// Registers the engine's components, data assets and file loaders. `Runtime` calls it; calling again is harmless.
void RegisterTypes();

} // namespace Valdrenne::Engine
