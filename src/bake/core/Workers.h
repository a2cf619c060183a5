#pragma once

#include "bake/core/Job.h"

#include <functional>
#include <span>

namespace Valdrenne::Bake {

/// Runs each task in a forked process, at most `workers` at once, and returns the reports in the tasks' order.
/// So every task may have the engine's one runtime to itself, and a crash fails only the task that caused it.
std::vector<JobReport> RunInWorkers(std::span<const std::function<JobReport()>> tasks, int workers);

} // namespace Valdrenne::Bake
