#pragma once

#include "engine/behaviour/BehaviourTree.h"
#include "engine/behaviour/Nodes.h"

namespace Valdrenne::Engine {

/// Turns the text of a tree into nodes that act for one agent.
class TreeBuilder {
public:
    /// `overrides` replace variables of the tree. Without an agent the nodes must not be run.
    TreeBuilder(const BehaviourTree& tree, TreeVariables overrides, Component* agent);

    /// Throws `JsonError`, naming the place.
    std::unique_ptr<TreeNode> Build();

private:
    std::unique_ptr<TreeNode> ReadNode(const Json& json);
    std::unique_ptr<TreeNode> ReadBody(const Json::Member& kind, const Json::Object& options);
    std::unique_ptr<TreeNode> ReadComposite(const Json::Member& kind, const Json::Member* option);
    TreeNodes ReadChildren(const Json& json);
    std::unique_ptr<Task> ReadTask(const std::string& name, const Json::Object& parameters);
    std::vector<Condition> ReadConditions(const Json& json);
    Condition ReadCondition(const std::string& text);
    Operand ReadOperand(const std::string& word);

    /// The value of the variable for a text "$Name"; any other value is itself.
    const Json& Resolve(const Json& value) const;

    const BehaviourTree& tree_;
    TreeVariables overrides_;
    Component* agent_;
    const TypeInfo* agentType_ = nullptr;
    JsonReader reader_{JsonReader::Mode::Strict};
};

} // namespace Valdrenne::Engine
