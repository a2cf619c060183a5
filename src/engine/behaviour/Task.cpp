/*
 * Drives an action task by its status: a tick starts it or, while it is Running, updates it, and
 * OnStop follows as soon as it leaves Running.
 */
#include "engine/behaviour/Task.h"

#include "engine/scene/GameTime.h"

namespace Valdrenne::Engine {

std::string Task::VariableOf(std::string_view parameter) const {
    const auto found = variables_.find(parameter);
    return found == variables_.end() ? "" : found->second;
}

TaskStatus ActionTask::Tick() {
    if (status_ == TaskStatus::Running) {
        OnUpdate();
    } else {
        status_ = TaskStatus::Running;
        startTime_ = GameTime::Now();
        OnExecute();
    }
    // Checked in the same call, so a task that ends within OnExecute stops at once, without an
    // OnUpdate.
    if (status_ != TaskStatus::Running) {
        OnStop();
    }
    return status_;
}

void ActionTask::Interrupt() {
    if (status_ == TaskStatus::Running) {
        status_ = TaskStatus::Failure;
        OnStop();
    }
}

float ActionTask::ElapsedTime() const {
    return GameTime::Now() - startTime_;
}

} // namespace Valdrenne::Engine
