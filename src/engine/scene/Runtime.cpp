#include "engine/scene/Runtime.h"

#include "engine/Types.h"
#include "engine/assets/Assets.h"
#include "engine/input/Input.h"
#include "engine/scene/FrameClock.h"
#include "engine/scene/Lifecycle.h"

namespace Valdrenne::Engine {
namespace {

Runtime* current = nullptr;

} // namespace

Runtime::Runtime(Mode mode) : lifecycle_(std::make_unique<Lifecycle>()) {
    current = this;
    lifecycle_->Authoring = mode == Mode::Authoring;
    FrameClock::Current().Reset();
    RegisterTypes();
    // The first service, so that every other sees the input of the same frame.
    GetService<Input>();
}

Runtime::~Runtime() {
    // The scene goes first, as on a scene load, so that it can still use what is kept across scenes.
    lifecycle_->DestroyScene();
    while (!lifecycle_->Root().Children().empty()) {
        lifecycle_->DestroyNow(*lifecycle_->Root().Children().back());
    }
    lifecycle_->FreeDestroyed();
    Assets::Reset();
    while (!services_.empty()) {
        const Installed last = std::move(services_.back());
        services_.pop_back();
        *last.Slot = nullptr;
    }
    FrameClock::Current().Reset();
    current = nullptr;
}

void Runtime::RunFrame() {
    Lifecycle& scene = *lifecycle_;
    if (scene.Authoring) {
        scene.DestroyDue();
        scene.FreeDestroyed();
        return;
    }

    FrameClock& clock = FrameClock::Current();
    clock.BeginFrame();
    RunPhase(FramePhase::Input);
    while (clock.TakePhysicsStep()) {
        scene.RunPhysicsStepCalls();
        RunPhase(FramePhase::Physics);
    }
    scene.RunFirstFrameCalls();
    scene.RunFrameCalls();
    scene.Routines.ResumeDue();
    RunPhase(FramePhase::Behaviour);
    RunPhase(FramePhase::Timeline);
    RunPhase(FramePhase::Animation);
    // Again, so that what was made during this frame is not drawn before it has set itself up.
    scene.RunFirstFrameCalls();
    scene.RunAfterFrameCalls();
    scene.DestroyDue();
    RunPhase(FramePhase::Effects);
    RunPhase(FramePhase::Layout);
    RunPhase(FramePhase::Draw);
    scene.FreeDestroyed();
}

void Runtime::RunPhase(FramePhase phase) {
    // By index, since a service may bring in another.
    for (std::size_t i = 0; i < services_.size(); ++i) {
        services_[i].Instance->OnPhase(phase);
    }
}

void Detail::InstallService(std::unique_ptr<Service> service, Service*& slot) {
    if (!current) {
        throw std::logic_error("a service needs a Runtime");
    }
    slot = service.get();
    current->services_.push_back({std::move(service), &slot});
}

} // namespace Valdrenne::Engine
