#pragma once

#include "engine/scene/Routine.h"

#include <vector>

namespace Valdrenne::Engine {

class Component;

/// Resumes routines when their waits are over, in the order in which they were started.
class RoutineScheduler {
public:
    /// Runs the routine up to its first wait.
    RoutineHandle Start(Component& owner, Routine routine);
    void ResumeDue();
    /// Frees the routines that have ended or were stopped.
    void Sweep();

private:
    std::vector<std::shared_ptr<RoutineState>> routines_;
};

} // namespace Valdrenne::Engine
