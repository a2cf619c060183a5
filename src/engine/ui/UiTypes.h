#pragma once

namespace Valdrenne::Engine {

/// Registers the components of the interface toolkit.
void RegisterUiTypes();

} // namespace Valdrenne::Engine
