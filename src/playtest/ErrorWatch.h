#pragma once

#include "base/Log.h"

#include <mutex>
#include <string>
#include <vector>

namespace Valdrenne::Playtest {

/// Collects the errors that any thread logs while it exists.
class ErrorWatch {
public:
    ErrorWatch();

    /// Errors that contain the text are expected, also those already logged: start-up comes before any command.
    void Allow(std::string text);

    std::vector<std::string> Unexpected() const;

private:
    void OnLine(Log::Level level, std::string_view line);

    mutable std::mutex mutex_;
    std::vector<std::string> errors_;
    std::vector<std::string> allowed_;
    Log::Listener listener_;
};

} // namespace Valdrenne::Playtest
