/*
 * Evaluates the conditions of behaviour tree nodes and runs the nodes. `Tick` checks a node's
 * conditions, starts it if it is not running, and lets `OnTick` do the work. Parents tick their
 * children the same way and stay at a child that returns Running, so the next tick resumes there.
 */
#include "engine/behaviour/Nodes.h"

#include "base/Random.h"

#include <algorithm>
#include <numeric>

namespace Valdrenne::Engine {

double Operand::operator()() const {
    if (Property) {
        return Property->Get(Agent);
    }
    return Task ? Task->OnCheck() : Number;
}

bool Condition::operator()() const {
    const double left = Left();
    // These tests have no right side to evaluate. For `Zero` the result is flipped: 0 gives false
    // != true, which holds.
    if (Kind == Test::NonZero || Kind == Test::Zero) {
        return (left != 0) != (Kind == Test::Zero);
    }
    // Compared as floats, because a float property of 0.1 widened to double differs from the
    // double 0.1.
    const auto a = static_cast<float>(left);
    const auto b = static_cast<float>(Right());
    switch (Kind) {
    case Test::Less: return a < b;
    case Test::LessEqual: return a <= b;
    case Test::Greater: return a > b;
    case Test::GreaterEqual: return a >= b;
    case Test::Equal: return a == b;
    case Test::NotEqual: return a != b;
    default: return false;
    }
}

namespace {

bool AllHold(const std::vector<Condition>& conditions) {
    return std::ranges::all_of(conditions, [](const Condition& holds) { return holds(); });
}

} // namespace

TaskStatus TreeNode::Tick(const bool& halted) {
    // `If` is checked only on starting, `While` on every tick. Once `halted` is set, each node
    // ticked after that fails.
    if (halted || (!running_ && !AllHold(If)) || !AllHold(While)) {
        Interrupt();
        return TaskStatus::Failure;
    }
    if (!running_) {
        OnStart();
    }
    const TaskStatus status = OnTick(halted);
    running_ = status == TaskStatus::Running;
    return status;
}

void TreeNode::Interrupt() {
    if (running_) {
        // Cleared first, so that a nested call does nothing.
        running_ = false;
        OnInterrupt();
    }
}

// A node without conditions never demands to run; otherwise it would always interrupt its later
// siblings.
bool TreeNode::Demands() const {
    return (!If.empty() || !While.empty()) && AllHold(If) && AllHold(While);
}

// Moves on while children return `proceed`; any other status ends the walk with `current_` left at
// that child.
TaskStatus CompositeNode::Walk(TaskStatus proceed, const bool& halted) {
    for (; current_ < Children.size(); ++current_) {
        if (const TaskStatus status = Children[current_]->Tick(halted); status != proceed) {
            return status;
        }
    }
    return proceed;
}

void CompositeNode::OnInterrupt() {
    Children[current_]->Interrupt();
}

TaskStatus SelectorNode::OnTick(const bool& halted) {
    for (std::size_t earlier = 0; Interrupts && earlier < current_; ++earlier) {
        if (Children[earlier]->Demands()) {
            Children[current_]->Interrupt();
            // This also ends the loop, so the first child that demands wins.
            current_ = earlier;
        }
    }
    return Walk(TaskStatus::Failure, halted);
}

void RandomNode::OnStart() {
    // A copy, since `Draw` sets the weight of each drawn child to zero.
    untried_ = Weights;
    Draw();
}

TaskStatus RandomNode::OnTick(const bool& halted) {
    // Draws again only after a failure, so a running child is kept.
    for (; current_ < Children.size(); Draw()) {
        if (const TaskStatus status = Children[current_]->Tick(halted); status != TaskStatus::Failure) {
            return status;
        }
    }
    return TaskStatus::Failure;
}

// Picks by weight: with weights 1 and 3 and a random value of 0.5, the ticket is 2, the first
// child leaves 1 and the second takes it below zero. If rounding leaves some over, the last child
// with a weight is kept. With no weights left, `current_` stays past the end.
void RandomNode::Draw() {
    float ticket = Random::Value() * std::accumulate(untried_.begin(), untried_.end(), 0.0f);
    current_ = Children.size();
    for (std::size_t child = 0; child < untried_.size() && ticket >= 0; ++child) {
        if (untried_[child] > 0) {
            current_ = child;
            ticket -= untried_[child];
        }
    }
    if (current_ < Children.size()) {
        untried_[current_] = 0;
    }
}

TaskStatus RepeatNode::OnTick(const bool& halted) {
    const TaskStatus status = Children.front()->Tick(halted);
    if (status != TaskStatus::Success) {
        return status;
    }
    // Running is returned between rounds, so the child is ticked once per tick. Without a `Count`,
    // only a failure or an interrupt ends it.
    return Count && ++runs_ >= *Count ? TaskStatus::Success : TaskStatus::Running;
}

} // namespace Valdrenne::Engine
