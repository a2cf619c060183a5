#pragma once

#include "bake/core/Step.h"

#include <span>

namespace Valdrenne::Bake {

struct Outcome {
    int JobsRun = 0;
    int FilesRemoved = 0;
    std::vector<std::string> Errors; ///< Each starts with the file or subject at fault.
};

/// Brings the output folder up to date with the content, running at most `workers` jobs at once. A stage with a
/// failure is finished, but is the last. Only files that a bake made are ever removed.
/// It forks, so the caller must have no other threads and no engine runtime.
Outcome BakeContent(const Folders& folders, std::span<const Step> steps, int workers);

} // namespace Valdrenne::Bake
