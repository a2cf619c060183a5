#pragma once

#include <string>
#include <string_view>

/// Time-stamped lines for the log, from any thread. An empty text writes nothing.
namespace Valdrenne::Util::Logger {

void Log(std::string_view text);
void Error(std::string_view text);

/// The same as `Log`.
void Output(std::string_view text);

/// The local date and time, as in "[24-03-05 14-07-09]".
std::string TimeNow();

} // namespace Valdrenne::Util::Logger
