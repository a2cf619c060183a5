/*
 * Sorts log lines into errors and everything else, under one mutex. The getters return copies, so
 * a test can inspect them while other threads keep logging.
 */
#pragma once

#include "base/Log.h"

#include <mutex>
#include <string>
#include <vector>

namespace Valdrenne::Testing {

/// Keeps what is logged, on any thread, while it exists.
class LogCapture {
public:
    std::vector<std::string> Infos() const {
        const std::lock_guard lock(mutex_);
        return infos_;
    }

    std::vector<std::string> Errors() const {
        const std::lock_guard lock(mutex_);
        return errors_;
    }

    void Clear() {
        const std::lock_guard lock(mutex_);
        infos_.clear();
        errors_.clear();
    }

private:
    mutable std::mutex mutex_;
    std::vector<std::string> infos_;
    std::vector<std::string> errors_;
    // Declared last, so it is built after the mutex and the lists its callback uses, and destroyed
    // before them.
    Log::Listener listener_{[this](Log::Level level, std::string_view line) {
        const std::lock_guard lock(mutex_);
        (level == Log::Level::Error ? errors_ : infos_).emplace_back(line);
    }};
};

} // namespace Valdrenne::Testing
