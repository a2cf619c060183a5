#pragma once

#include "bake/core/Job.h"
#include "base/Log.h"
#include "engine/scene/Runtime.h"

namespace Valdrenne::Bake {

/// The engine, for a job that needs it. What the earlier stages made is mounted, every asset that gets loaded
/// becomes an input of the job, and every error that gets logged fails it.
class Workbench {
public:
    explicit Workbench(Job& job, Engine::Runtime::Mode mode = Engine::Runtime::Mode::Authoring);

    Engine::Runtime& Runtime() { return runtime_; }

private:
    Log::Listener errors_;
    Engine::Runtime runtime_;
};

/// A step's fingerprint that changes when a registered type gains, loses or retypes a member.
std::string DescribeTypes(const Catalog& baked);

} // namespace Valdrenne::Bake
