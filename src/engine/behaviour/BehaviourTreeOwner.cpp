/*
 * Runs an owner's private set of nodes, built from a shared tree. Enabling enters the owner in the
 * tick list for the Behaviour phase, and disabling removes it. The first `Tick` finds the agent
 * and builds the nodes; each one then ticks the root.
 */
#include "engine/behaviour/BehaviourTreeOwner.h"

#include "base/Format.h"
#include "base/Log.h"
#include "engine/behaviour/TreeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TickList.h"

namespace Valdrenne::Engine {

using Owners = TickList<BehaviourTreeOwner, FramePhase::Behaviour>;

// Defined here because destroying `root_` needs the complete `TreeNode`, which the header only
// declares.
BehaviourTreeOwner::BehaviourTreeOwner() = default;
BehaviourTreeOwner::~BehaviourTreeOwner() = default;

void BehaviourTreeOwner::Describe(TypeBuilder<BehaviourTreeOwner>& type) {
    type.Field("Tree", &BehaviourTreeOwner::Tree);
    type.Field("Variables", &BehaviourTreeOwner::Variables);
}

void BehaviourTreeOwner::Tick() {
    // Set before building, so a tree that fails is reported once and not tried again.
    if (!std::exchange(built_, true) && Tree) {
        agent_ = Object()->GetComponent(Tree->Agent);
        try {
            root_ = Build(agent_);
        } catch (const JsonError& error) {
            Log::Error(Format("The behaviour tree of \"{0}\" cannot run: {1}", Object()->Name, error.what()));
        }
    }
    if (!root_ || !agent_) {
        return;
    }
    ticking_ = true;
    // Passed by reference, so nodes see at once when a task disables the owner during this call.
    root_->Tick(halted_);
    ticking_ = false;
    if (std::exchange(halted_, false)) {
        root_->Interrupt();
    }
}

void BehaviourTreeOwner::OnEnable() {
    GetService<Owners>().Add(this);
}

void BehaviourTreeOwner::OnDisable() {
    GetService<Owners>().Remove(this);
    // The nodes are still on the call stack, so the interrupt waits until the root has returned to
    // `Tick`.
    if (ticking_) {
        halted_ = true;
    } else if (root_ && agent_) {
        root_->Interrupt();
    }
}

void BehaviourTreeOwner::Validate(std::vector<std::string>& faults) const {
    try {
        if (Tree) {
            // The nodes are discarded; only the exception matters.
            Build(Object()->GetComponent(Tree->Agent));
        }
    } catch (const JsonError& error) {
        faults.push_back(Format("The behaviour tree cannot run: {0}", error.what()));
    }
}

std::unique_ptr<TreeNode> BehaviourTreeOwner::Build(Component* agent) const {
    if (!agent) {
        throw JsonError("the object has no " + Tree->Agent);
    }
    return TreeBuilder(*Tree, Variables, agent).Build();
}

} // namespace Valdrenne::Engine
