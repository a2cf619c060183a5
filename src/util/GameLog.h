#pragma once

#include <string_view>

namespace Valdrenne::GameLog {

/// A hook for play statistics, which this game does not gather.
inline void Log(std::string_view) {}

} // namespace Valdrenne::GameLog
