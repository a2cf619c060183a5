#pragma once

namespace Valdrenne::Engine {

/// Registers the renderer's components, and the loaders of its files.
void RegisterRenderTypes();

} // namespace Valdrenne::Engine
