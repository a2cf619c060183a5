#pragma once

#include "engine/scene/CallList.h"
#include "engine/scene/RoutineScheduler.h"
#include "engine/scene/SceneObject.h"

namespace Valdrenne::Engine {

/// Owns the scene's objects and makes every call on their components. Internal to the scene runtime.
///
/// Two rules make it safe for those calls to do anything. State changes first and calls follow, each only if the
/// component's flags still ask for it. And the memory of what is destroyed is kept until `FreeDestroyed`, which
/// runs when no call is on the stack.
class Lifecycle {
public:
    Lifecycle();
    ~Lifecycle();
    Lifecycle(const Lifecycle&) = delete;
    Lifecycle& operator=(const Lifecycle&) = delete;

    static Lifecycle& Current();

    RoutineScheduler Routines;
    bool Authoring = false;

    /// The unseen parent of the top-level objects.
    SceneObject& Root() { return root_; }
    CallList& Calls(int call) { return calls_[call]; }

    static std::unique_ptr<SceneObject> NewObject(std::string name);
    /// Puts a finished tree into the scene; null is the top level. Under a parent that is being destroyed, the
    /// tree comes back destroyed.
    SceneObject* Insert(std::unique_ptr<SceneObject> tree, SceneObject* parent);
    /// Moves the children of `holder` to the top level, all before any of them is called.
    void InsertChildren(SceneObject& holder);

    /// Brings a subtree in line with its switches and its parent.
    void Refresh(SceneObject& object);
    /// Makes the creation, enable and disable calls that these components are owed.
    void Wake(const std::vector<Component*>& components);
    void SyncRunning(Component& component);

    void RunFirstFrameCalls();
    void RunPhysicsStepCalls();
    void RunFrameCalls();
    void RunAfterFrameCalls();

    void DestroyLater(Tracked& target, float gameSeconds);
    void DestroyDue();
    void DestroyNow(SceneObject& object);
    void DestroyNow(Component& component);
    static void KeepAcrossScenes(SceneObject& object);
    /// Destroys the top-level objects, but for those kept across scenes.
    void DestroyScene();
    void FreeDestroyed();

private:
    struct Doomed {
        Ref<Tracked> Target;
        double Time;
    };

    static void UpdateActive(SceneObject& object, std::vector<Component*>& affected);
    static void MarkDying(SceneObject& object);
    static void RetireTree(SceneObject& object);
    void Finish(Component& component);

    SceneObject root_{""};
    CallList calls_[Component::RepeatingCallCount] = {
        CallList(Component::PhysicsStepCall), CallList(Component::FrameCall), CallList(Component::AfterFrameCall)};
    std::vector<Ref<Component>> awaitingFirstFrame_;
    std::vector<Doomed> doomed_;
    std::vector<std::unique_ptr<Tracked>> destroyed_;
};

} // namespace Valdrenne::Engine
