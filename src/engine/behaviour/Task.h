#pragma once

#include "base/reflect/Type.h"

#include <map>
#include <string>

namespace Valdrenne::Engine {

class Component;

/// A leaf of a behaviour tree, supplied by the game and registered with `Factory<Task>`. Its described fields are
/// its parameters. Every owner of a tree has its own tasks, which keep their state for as long as the owner lives.
class Task {
public:
    virtual ~Task() = default;

    /// A short text for tools and logs.
    virtual std::string Label() const = 0;

protected:
    /// The component that the tree acts for; null when it is not a `T`.
    template <class T>
    T* AgentAs() const {
        return dynamic_cast<T*>(agent_);
    }

    /// The tree variable that a parameter names; empty when it holds a value of its own.
    std::string VariableOf(std::string_view parameter) const;

private:
    friend class TreeBuilder;

    Component* agent_ = nullptr; ///< The owner runs no task once this is gone.
    std::map<std::string, std::string, std::less<>> variables_;
};

/// A question that a tree can ask in "If" and "While".
class ConditionTask : public Task {
public:
    virtual bool OnCheck() = 0;
};

enum class TaskStatus { Running, Success, Failure };

/// Something that a tree does, at once or over several frames.
class ActionTask : public Task {
public:
    /// Starts the task or, while it runs, updates it.
    TaskStatus Tick();
    /// Stops it if it is running.
    void Interrupt();

protected:
    virtual void OnExecute() {}
    /// On every later frame until the task ends.
    virtual void OnUpdate() {}
    /// Once for each `OnExecute`, whether the task ended or was interrupted.
    virtual void OnStop() {}

    /// Ends the task; for `OnExecute` and `OnUpdate`.
    void EndAction(bool success) { status_ = success ? TaskStatus::Success : TaskStatus::Failure; }
    /// Seconds of game time since `OnExecute`.
    float ElapsedTime() const;

private:
    TaskStatus status_ = TaskStatus::Success;
    float startTime_ = 0;
};

} // namespace Valdrenne::Engine
