#include "engine/scene/Component.h"

#include "engine/scene/Lifecycle.h"
#include "engine/scene/SceneObject.h"

namespace Valdrenne::Engine {

void Component::SetEnabled(bool enabled) {
    enabled_ = enabled;
    if (created_) {
        Lifecycle::Current().SyncRunning(*this);
    }
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (dying_ || !object_->IsActive()) {
        return {};
    }
    return Lifecycle::Current().Routines.Start(*this, std::move(routine));
}

// Reaching one of these shows that the class does not override it, so the component leaves that list for good.

void Component::OnPhysicsStep() {
    Lifecycle::Current().Calls(PhysicsStepCall).Exclude(*this);
}

void Component::OnFrame() {
    Lifecycle::Current().Calls(FrameCall).Exclude(*this);
}

void Component::OnAfterFrame() {
    Lifecycle::Current().Calls(AfterFrameCall).Exclude(*this);
}

// Called only while running, so the component is among the object's listeners until here.
void Component::OnMoved() {
    hearsMoves_ = false;
    --object_->moveListeners_;
}

} // namespace Valdrenne::Engine
