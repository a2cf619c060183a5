#pragma once

#include "bake/core/Job.h"

#include <functional>
#include <string>
#include <vector>

namespace Valdrenne::Bake {

/// The stages run in this order, and the jobs of one stage side by side. A job sees what earlier stages made.
enum class Stage {
    Convert, ///< Sources become assets.
    Compose, ///< Assets are put together from other assets.
    Picture, ///< Assets are drawn.
    Pack,    ///< Finished assets are wrapped for delivery.
    Check,
};

/// One kind of work. A step has `Sources`, or a `Plan`, or neither and then one job named after itself.
struct Step {
    std::string Name;
    int Version = 1; ///< Raise it when the same inputs should give another result.
    Stage When = Stage::Convert;

    /// A pattern such as "Model/*.json": one job for each file of the content that no step before this one took.
    std::string Sources;

    /// Gives the subjects of the jobs. It runs in every bake, so it has to be quick.
    std::function<std::vector<std::string>(const Catalog&)> Plan;

    /// Whatever the results depend on that is not a file; all the step's jobs run again when it changes.
    std::function<std::string(const Catalog&)> Fingerprint;

    std::function<void(Job&)> Run;
};

} // namespace Valdrenne::Bake
