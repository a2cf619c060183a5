#pragma once

#include "base/reflect/Factory.h"
#include "engine/scene/Routine.h"

namespace Valdrenne::Engine {

class SceneObject;

/// A piece of behaviour on a scene object. Override the calls that it needs; the others cost nothing per frame.
///
/// When a tree becomes active, all its components get `OnCreate`, parents first, and only then `OnEnable`. Any
/// call may create, destroy, activate or reparent anything, except where it says otherwise.
class Component : public Tracked {
public:
    SceneObject* Object() const { return object_; }
    const TypeInfo& Type() const { return *kind_->Type; }
    /// The address that the fields, methods and properties of `Type()` take.
    void* Address() { return dynamic_cast<void*>(this); }
    const void* Address() const { return dynamic_cast<const void*>(this); }

    /// The component's own switch.
    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    /// Enabled on an active object: true from `OnEnable` to `OnDisable`.
    bool IsActiveAndEnabled() const { return running_; }

    /// Runs the routine to its first wait, then once a frame as its waits allow. It stops when the object is
    /// deactivated or the component destroyed, but not when the component is only disabled. On an inactive object
    /// nothing starts.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines() { ++routineEpoch_; }

    /// Call after writing a described field from outside, as animators do.
    virtual void OnFieldChanged() {}

    /// Lets the bake reject authored values that cannot work, such as a handler that nothing answers. Append one
    /// sentence for each fault. Called on templates, where no other call has run.
    virtual void Validate(std::vector<std::string>& /*faults*/) const {}

protected:
    Component() = default;

private:
    friend class CallList;
    friend class Lifecycle;
    friend class RoutineScheduler;
    friend class SceneObject;
    friend class TreeCopier;
    friend struct RoutineState;

    /// Once, when the object is first active, whether or not the component is enabled. Its fields are set by then.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first of the three repeating calls.
    virtual void OnFirstFrame() {}
    virtual void OnPhysicsStep();
    virtual void OnFrame();
    /// After routines, behaviour trees, animators and timelines.
    virtual void OnAfterFrame();
    virtual void OnDisable() {}
    /// Once, if `OnCreate` ran. References to the component and its object still hold during the call.
    virtual void OnDestroyed() {}

    /// The object's world placement has gone stale since it was last read, or its layer has changed. Only while
    /// enabled. Note the fact and return: the scene must be neither read nor changed from here. An override must not
    /// call this one, which tells the object that the component does not listen.
    virtual void OnMoved();
    /// The object has a new parent or sibling index. Also while inactive; the same restriction holds.
    virtual void OnReparented() {}
    /// A child has come, gone, changed its place among the others, or been switched on or off. Also while inactive,
    /// and the scene must not be changed from here.
    virtual void OnChildrenChanged() {}

    /// True for the engine's passive components (colliders, renderers, lights), which tools need while authoring.
    /// They get the creation, enable, disable and destroy calls there; no other component gets any.
    virtual bool WorksWhileAuthoring() const { return false; }

    enum RepeatingCall : std::uint8_t { PhysicsStepCall, FrameCall, AfterFrameCall, RepeatingCallCount };
    static constexpr std::int32_t NotListed = -1;
    static constexpr std::int32_t NotOverridden = -2;

    SceneObject* object_ = nullptr;
    const Factory<Component>::Entry* kind_ = nullptr;
    std::int32_t listIndex_[RepeatingCallCount] = {NotListed, NotListed, NotListed};
    std::uint32_t routineEpoch_ = 0; ///< Routines started under an earlier value have been stopped.
    bool enabled_ = true;
    bool created_ = false;
    bool running_ = false;
    bool hearsMoves_ = true; ///< Until the base `OnMoved` is reached.
    bool started_ = false;
    bool dying_ = false;
};

/// Lets templates and scenes name the component by its class name.
template <std::derived_from<Component> T>
void RegisterComponent() {
    Factory<Component>::Add<T>();
}

} // namespace Valdrenne::Engine
