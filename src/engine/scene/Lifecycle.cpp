/*
 * Drives scene objects and components through creation, enabling, repeating calls and destruction.
 * Changes to the tree first settle the active flags in UpdateActive and only then run callbacks
 * through Wake and SyncRunning, because a callback may change the tree again. Destruction is split
 * as well: farewell calls run at once, but memory goes to destroyed_ and is released by
 * FreeDestroyed. Raw pointers held during a round of callbacks depend on that delay.
 */
#include "engine/scene/Lifecycle.h"

#include "engine/scene/FrameClock.h"

#include <algorithm>

namespace Valdrenne::Engine {
namespace {

Lifecycle* current = nullptr;

} // namespace

Lifecycle::Lifecycle() {
    // Throwing before `current` is set leaves the existing instance in charge, since the
    // destructor does not run for a failed constructor.
    if (current) {
        throw std::logic_error("only one Runtime can exist at a time");
    }
    current = this;
    root_.isSceneRoot_ = true;
    // Set by hand because UpdateActive makes an object active only under an active parent, and the
    // root has none.
    root_.active_ = true;
}

Lifecycle::~Lifecycle() {
    current = nullptr;
}

Lifecycle& Lifecycle::Current() {
    if (!current) {
        throw std::logic_error("the scene needs a Runtime");
    }
    return *current;
}

std::unique_ptr<SceneObject> Lifecycle::NewObject(std::string name) {
    return std::unique_ptr<SceneObject>(new SceneObject(std::move(name)));
}

SceneObject* Lifecycle::Insert(std::unique_ptr<SceneObject> tree, SceneObject* parent) {
    SceneObject* object = tree.release();
    if (parent && parent->dying_) {
        // Nothing may join a dying tree. The returned pointer still refers to the object, which
        // now waits in destroyed_.
        DestroyNow(*object);
        return object;
    }
    (parent ? parent : &root_)->Adopt(object);
    object->MarkStale();
    Refresh(*object);
    return object;
}

void Lifecycle::InsertChildren(SceneObject& holder) {
    std::vector<Component*> affected;
    holder.firstChild_ = nullptr;
    // Moves every child across before waking any, so the first OnCreate already finds all its
    // siblings in the scene.
    for (SceneObject* object : std::exchange(holder.children_, {})) {
        root_.Adopt(object);
        object->MarkStale();
        UpdateActive(*object, affected);
    }
    Wake(affected);
}

void Lifecycle::Refresh(SceneObject& object) {
    std::vector<Component*> affected;
    UpdateActive(object, affected);
    Wake(affected);
}

void Lifecycle::UpdateActive(SceneObject& object, std::vector<Component*>& affected) {
    // An object is active only if its own switch and its whole chain of parents are on. When the
    // result does not change, the subtree cannot change either and is skipped. Parents are
    // collected before children, which gives Wake its order.
    const bool active = object.activeSelf_ && !object.dying_ && object.parent_ && object.parent_->active_;
    if (std::exchange(object.active_, active) == active) {
        return;
    }
    for (const auto& component : object.components_) {
        affected.push_back(component.get());
        if (!active) {
            component->StopAllRoutines();
        }
    }
    for (SceneObject* child : object.children_) {
        UpdateActive(*child, affected);
    }
}

void Lifecycle::Wake(const std::vector<Component*>& components) {
    // Every OnCreate runs before the first OnEnable. The conditions are read afresh for each
    // component, because an earlier callback may have destroyed or deactivated it. Setting
    // created_ before the call stops a nested Wake from creating it twice.
    for (Component* component : components) {
        if (!component->created_ && !component->dying_ && component->object_->active_ &&
            (!Authoring || component->WorksWhileAuthoring())) {
            component->created_ = true;
            component->OnCreate();
        }
    }
    for (Component* component : components) {
        SyncRunning(*component);
    }
}

void Lifecycle::SyncRunning(Component& component) {
    const bool running = component.created_ && component.enabled_ && !component.dying_ && component.object_->active_;
    // Acts only when the state flips. Storing the new state before the callbacks lets a nested
    // call see it and return.
    if (std::exchange(component.running_, running) == running) {
        return;
    }
    // A component that reached the base OnMoved has already taken itself off this count, so it
    // must not be counted again in either direction.
    if (component.hearsMoves_ && running) {
        ++component.object_->moveListeners_;
    } else if (component.hearsMoves_) {
        --component.object_->moveListeners_;
    }
    if (!running) {
        for (CallList& list : calls_) {
            list.Remove(component);
        }
        component.OnDisable();
        return;
    }
    // A component that has not started joins the repeating calls only after its OnFirstFrame
    // round. Toggling may queue it twice; started_ makes the second entry harmless.
    if (component.started_) {
        for (CallList& list : calls_) {
            list.Add(component);
        }
    } else if (!Authoring) {
        awaitingFirstFrame_.emplace_back(&component);
    }
    component.OnEnable();
}

void Lifecycle::RunFirstFrameCalls() {
    // What these calls create is appended, and starts in the same round.
    for (std::size_t i = 0; i < awaitingFirstFrame_.size(); ++i) {
        Component* component = awaitingFirstFrame_[i];
        // One disabled before its turn is skipped and loses its entry, but the next enable queues
        // it again.
        if (component && component->running_ && !component->started_) {
            component->started_ = true;
            // Joins the lists before the call, so that a component disabling itself in
            // OnFirstFrame is taken out again. Joining afterwards would list one that is not
            // running.
            for (CallList& list : calls_) {
                list.Add(*component);
            }
            component->OnFirstFrame();
        }
    }
    awaitingFirstFrame_.clear();
}

void Lifecycle::RunPhysicsStepCalls() {
    calls_[Component::PhysicsStepCall].ForEach([](Component& component) { component.OnPhysicsStep(); });
}

void Lifecycle::RunFrameCalls() {
    calls_[Component::FrameCall].ForEach([](Component& component) { component.OnFrame(); });
}

void Lifecycle::RunAfterFrameCalls() {
    calls_[Component::AfterFrameCall].ForEach([](Component& component) { component.OnAfterFrame(); });
}

void Lifecycle::DestroyLater(Tracked& target, float gameSeconds) {
    // The delay runs on game time, so it stretches with a low scale and stands still at 0. A
    // negative delay counts as none.
    doomed_.push_back({&target, FrameClock::Current().Now + std::max(0.0f, gameSeconds)});
}

void Lifecycle::DestroyDue() {
    // Callbacks may append here too, and an entry that is already due is handled in the same pass.
    // Entries leave the list once their Target is null, not because their time has passed.
    for (std::size_t i = 0; i < doomed_.size(); ++i) {
        if (doomed_[i].Time > FrameClock::Current().Now) {
            continue;
        }
        Tracked* target = doomed_[i].Target;
        if (auto* object = dynamic_cast<SceneObject*>(target)) {
            DestroyNow(*object);
        } else if (target) {
            DestroyNow(static_cast<Component&>(*target));
        }
    }
    std::erase_if(doomed_, [](const Doomed& doomed) { return !doomed.Target; });
}

void Lifecycle::DestroyNow(SceneObject& object) {
    if (object.dying_) {
        return;
    }
    // The order matters. Marking the whole tree first keeps Refresh from waking any of it, and
    // Refresh then sends OnDisable. Finish sends OnDestroyed while references still hold, and only
    // after that is the tree detached, retired and parked for release.
    MarkDying(object);
    Refresh(object);
    for (Component* component : object.GetComponentsInChildren<Component>(Inactive::Include)) {
        Finish(*component);
    }
    object.LeaveParent();
    RetireTree(object);
    destroyed_.emplace_back(&object);
}

void Lifecycle::DestroyNow(Component& component) {
    if (component.dying_) {
        return;
    }
    Finish(component);
    component.Retire();
    auto& owned = component.object_->components_;
    // Searched for only after Finish, since OnDestroyed may change this vector and invalidate an
    // earlier position.
    const auto place = std::ranges::find_if(owned, [&](const auto& other) { return other.get() == &component; });
    destroyed_.push_back(std::move(*place));
    owned.erase(place);
}

void Lifecycle::Finish(Component& component) {
    // Makes the farewell happen once, even if a callback destroys the same component again. With
    // dying_ set, SyncRunning sends a pending OnDisable ahead of OnDestroyed.
    if (std::exchange(component.dying_, true)) {
        return;
    }
    component.StopAllRoutines();
    SyncRunning(component);
    if (component.created_) {
        component.OnDestroyed();
    }
}

void Lifecycle::MarkDying(SceneObject& object) {
    object.dying_ = true;
    for (SceneObject* child : object.children_) {
        MarkDying(*child);
    }
}

void Lifecycle::RetireTree(SceneObject& object) {
    object.Retire();
    for (const auto& component : object.components_) {
        component->Retire();
    }
    for (SceneObject* child : object.children_) {
        RetireTree(*child);
    }
}

void Lifecycle::KeepAcrossScenes(SceneObject& object) {
    // Climbs to the topmost object, because DestroyScene looks at the flag only on the root's
    // children.
    if (SceneObject* parent = object.Parent()) {
        KeepAcrossScenes(*parent);
    } else {
        object.keptAcrossScenes_ = true;
    }
}

void Lifecycle::DestroyScene() {
    // Farewell calls may create more objects, which must not slip into the next scene.
    const auto leaving = [](const SceneObject* object) { return !object->keptAcrossScenes_ && !object->dying_; };
    while (std::ranges::any_of(root_.children_, leaving)) {
        // Iterates over a copy, as DestroyNow edits the root's list. Each object is tested again
        // because an earlier farewell may have destroyed, kept or reparented it.
        for (SceneObject* object : std::vector(root_.children_)) {
            if (leaving(object) && !object->Parent()) {
                DestroyNow(*object);
            }
        }
    }
}

void Lifecycle::FreeDestroyed() {
    Routines.Sweep();
    // Destructors may destroy more.
    while (!destroyed_.empty()) {
        // Empties the member before the old contents die, so destructors append to a fresh vector
        // rather than the one being torn down.
        std::exchange(destroyed_, {});
    }
}

} // namespace Valdrenne::Engine
