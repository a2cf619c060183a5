#include "net/session/Dispatcher.h"

#include "base/Logger.h"

#include <utility>

namespace Valdrenne::Net {

void Dispatcher::Invoke(Action action) {
    {
        const std::lock_guard lock(mutex_);
        if (isStopped_) {
            return;
        }
        calls_.push_back(std::move(action));
    }
    // Only now: an owner that reacts at once would otherwise run into the lock and be put to sleep.
    isEmpty_ = false;
}

void Dispatcher::Update() {
    if (isEmpty_) {
        return;
    }
    const std::vector<Action> invokes = TakeCalls();
    for (const Action& action : invokes) {
        if (isStopped_) {
            return;
        }
        try {
            action();
        } catch (const std::exception& failure) {
            Util::Logger::Error(failure.what());
        } catch (...) {
            Util::Logger::Error("A queued action threw something of an unknown type");
        }
    }
}

void Dispatcher::Stop() {
    isStopped_ = true;
    TakeCalls();
}

std::vector<Dispatcher::Action> Dispatcher::TakeCalls() {
    const std::lock_guard lock(mutex_);
    isEmpty_ = true;
    return std::exchange(calls_, {});
}

} // namespace Valdrenne::Net
