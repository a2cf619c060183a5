/*
 * Stores every error line as it is logged and filters only in `Unexpected`, on a copy, so the
 * order of `Allow` and the error does not matter.
 */
#include "playtest/ErrorWatch.h"

#include <algorithm>

namespace Valdrenne::Playtest {

// `listener_` is the last member, so it is built after the mutex and the lists that `OnLine` uses,
// and destroyed before them.
ErrorWatch::ErrorWatch() : listener_(std::bind_front(&ErrorWatch::OnLine, this)) {}

void ErrorWatch::Allow(std::string text) {
    allowed_.push_back(std::move(text));
}

std::vector<std::string> ErrorWatch::Unexpected() const {
    const std::lock_guard lock(mutex_);
    std::vector<std::string> unexpected = errors_;
    std::erase_if(unexpected, [this](const std::string& error) {
        return std::ranges::any_of(allowed_,
                                   [&](const std::string& text) { return error.find(text) != std::string::npos; });
    });
    return unexpected;
}

void ErrorWatch::OnLine(Log::Level level, std::string_view line) {
    if (level == Log::Level::Error) {
        const std::lock_guard lock(mutex_);
        errors_.emplace_back(line);
    }
}

} // namespace Valdrenne::Playtest
