#pragma once

#include "engine/behaviour/BehaviourTree.h"
#include "engine/scene/Component.h"

namespace Valdrenne::Engine {

class TreeNode;

/// Ticks a behaviour tree once a frame while it is enabled, and starts it again whenever it has ended. Disabling
/// the owner interrupts the running task; the tree then starts from its root. A task may do that to its own owner.
class BehaviourTreeOwner final : public Component {
public:
    static void Describe(TypeBuilder<BehaviourTreeOwner>& type);

    BehaviourTreeOwner();
    ~BehaviourTreeOwner() override;

    // Both are read at the first tick.
    std::shared_ptr<BehaviourTree> Tree;
    TreeVariables Variables; ///< Replace the tree's own, so that one tree serves several kinds of agent.

    void Tick();
    void Validate(std::vector<std::string>& faults) const override;

private:
    void OnEnable() override;
    void OnDisable() override;

    /// Throws `JsonError`.
    std::unique_ptr<TreeNode> Build(Component* agent) const;

    std::unique_ptr<TreeNode> root_;
    Ref<Component> agent_;
    bool built_ = false;
    bool ticking_ = false;
    bool halted_ = false; ///< It was disabled during the current tick.
};

} // namespace Valdrenne::Engine
