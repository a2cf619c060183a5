#pragma once

#include "engine/behaviour/Task.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace Valdrenne::Engine {

/// One side of a condition: a property of the agent, a condition task, or a number, in that order of precedence.
struct Operand {
    const PropertyInfo* Property = nullptr;
    const void* Agent = nullptr; ///< The agent as the property's type knows it.
    std::shared_ptr<ConditionTask> Task;
    double Number = 0;

    double operator()() const;
};

/// A question that guards a node, held by value, so that asking it reads no more than the node's list and the agent.
struct Condition {
    /// Compares as floats, which properties are: an HP fraction of 0.3f must equal the 0.3 of a tree.
    enum class Test { Less, LessEqual, Greater, GreaterEqual, Equal, NotEqual, NonZero, Zero };

    Operand Left;
    Test Kind = Test::NonZero;
    Operand Right; ///< Unless the test is `NonZero` or `Zero`.

    bool operator()() const;
};

/// One place in a running behaviour tree, with the conditions that guard it.
class TreeNode {
public:
    virtual ~TreeNode() = default;

    std::vector<Condition> If;    ///< All must hold for the node to start.
    std::vector<Condition> While; ///< Likewise, and it is interrupted and fails once one does not.

    /// Starts or continues the node. Once `halted` turns true during the call, no further task starts.
    TaskStatus Tick(const bool& halted);
    /// Stops whatever runs below, so that the next tick starts afresh.
    void Interrupt();

    /// Whether the node has conditions, and all of them hold.
    bool Demands() const;

protected:
    virtual void OnStart() {}
    virtual TaskStatus OnTick(const bool& halted) = 0;
    virtual void OnInterrupt() = 0;

private:
    bool running_ = false;
};

using TreeNodes = std::vector<std::unique_ptr<TreeNode>>;

class TaskNode final : public TreeNode {
public:
    explicit TaskNode(std::unique_ptr<ActionTask> task) : task_(std::move(task)) {}

private:
    TaskStatus OnTick(const bool&) override { return task_->Tick(); }
    void OnInterrupt() override { task_->Interrupt(); }

    std::unique_ptr<ActionTask> task_;
};

/// A node that runs one of its children at a time.
class CompositeNode : public TreeNode {
public:
    TreeNodes Children;

protected:
    /// Goes through the children for as long as they end with `proceed`, which is also the result after the last.
    TaskStatus Walk(TaskStatus proceed, const bool& halted);

    void OnStart() override { current_ = 0; }
    void OnInterrupt() override;

    std::size_t current_ = 0;
};

/// Runs its children in turn until one fails.
class SequenceNode final : public CompositeNode {
    TaskStatus OnTick(const bool& halted) override { return Walk(TaskStatus::Success, halted); }
};

/// Tries its children in turn until one succeeds.
class SelectorNode final : public CompositeNode {
public:
    /// Lets an earlier child interrupt the running one as soon as its conditions hold.
    bool Interrupts = false;

private:
    TaskStatus OnTick(const bool& halted) override;
};

/// Tries its children in a weighted random order until one succeeds.
class RandomNode final : public CompositeNode {
public:
    std::vector<float> Weights; ///< One for each child.

private:
    void OnStart() override;
    TaskStatus OnTick(const bool& halted) override;
    /// Moves to a child that has not been tried, or past the last when there is none.
    void Draw();

    std::vector<float> untried_;
};

/// Runs its one child again and again, at most once a frame, until it fails.
class RepeatNode final : public CompositeNode {
public:
    std::optional<int> Count; ///< Succeeds after so many runs; without it, it never does.

private:
    void OnStart() override { runs_ = 0; }
    TaskStatus OnTick(const bool& halted) override;

    int runs_ = 0;
};

} // namespace Valdrenne::Engine
