#pragma once

namespace Valdrenne::Util {

/// Registers this library's components. Calling it again is harmless.
void RegisterTypes();

} // namespace Valdrenne::Util
