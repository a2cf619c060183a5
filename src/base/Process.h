#pragma once

#include <string>

namespace Valdrenne::Process {

/// Has the desktop open a link or an absolute path, and does not wait for it. The target travels as one argument
/// and no shell reads it. A failure to start is logged.
void OpenOnDesktop(const std::string& target);

} // namespace Valdrenne::Process
