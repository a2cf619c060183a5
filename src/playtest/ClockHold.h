#pragma once

#include <chrono>
#include <functional>

namespace Valdrenne::Playtest {

/// Keeps the virtual clock from racing ahead of something that takes real time.
class ClockHold {
public:
    /// `isBusy` must turn false by itself, without any frame being run.
    explicit ClockHold(std::function<bool()> isBusy, std::chrono::milliseconds limit = std::chrono::seconds(2))
        : isBusy_(std::move(isBusy)), limit_(limit) {}

    /// Blocks while the thing is busy. Past the limit it gives up until the thing has next been idle, so that the
    /// game's own time-outs can fire.
    void Wait();

private:
    std::function<bool()> isBusy_;
    std::chrono::milliseconds limit_;
    bool gaveUp_ = false;
};

} // namespace Valdrenne::Playtest
