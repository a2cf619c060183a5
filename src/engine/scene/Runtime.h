#pragma once

#include "engine/scene/Service.h"

#include <vector>

namespace Valdrenne::Engine {

class Lifecycle;

/// The running engine: the scene, its clocks and its services. One exists at a time, on the main thread. When it
/// ends, every object is destroyed, the assets are dropped and unmounted, and the services end.
class Runtime {
public:
    enum class Mode {
        Play,
        /// Objects can be made, moved and saved while their components stay asleep (see
        /// `Component::WorksWhileAuthoring`). No frames run.
        Authoring,
    };

    explicit Runtime(Mode mode = Mode::Play);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    /// Runs one frame, which lasts as long as the monotonic clock has moved since the last one began (see
    /// `GameTime`). While authoring it only carries out the deferred destructions.
    void RunFrame();

private:
    friend void Detail::InstallService(std::unique_ptr<Service> service, Service*& slot);

    struct Installed {
        std::unique_ptr<Service> Instance;
        Service** Slot;
    };

    void RunPhase(FramePhase phase);

    std::unique_ptr<Lifecycle> lifecycle_;
    std::vector<Installed> services_;
};

} // namespace Valdrenne::Engine
