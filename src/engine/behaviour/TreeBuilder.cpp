/*
 * Builds runnable nodes from the JSON of a tree by recursive descent. Build first finds the
 * agent's type, which conditions need to look up properties, and checks the overrides. ReadNode
 * then splits an object into its kind, options and conditions, ReadBody and ReadComposite make the
 * node, and ReadChildren leads back to ReadNode. Variables are replaced by their values while
 * reading; a task also keeps the names of those that its parameters came from. Bad content ends
 * the build with a JsonError.
 */
#include "engine/behaviour/TreeBuilder.h"

#include "base/reflect/Factory.h"
#include "engine/scene/Component.h"

#include <iterator>
#include <sstream>

namespace Valdrenne::Engine {
namespace {

Condition::Test ReadComparison(const std::string& sign) {
    using enum Condition::Test;
    const std::map<std::string_view, Condition::Test> comparisons{
        {"<", Less}, {"<=", LessEqual}, {">", Greater}, {">=", GreaterEqual}, {"==", Equal}, {"!=", NotEqual},
    };
    const auto found = comparisons.find(sign);
    if (found == comparisons.end()) {
        throw JsonError("unknown comparison \"" + sign + '"');
    }
    return found->second;
}

bool NamesVariable(const Json& value) {
    return value.IsText() && value.AsText().starts_with('$');
}

bool IsNodeKind(const Json::Member& member) {
    return member.Name == "Task" || member.Name == "Sequence" || member.Name == "Selector" || member.Name == "Random" ||
           member.Name == "Repeat";
}

// Ownership moves after the check, so `task` still frees a task of the wrong kind when this
// throws.
template <class Derived>
std::unique_ptr<Derived> TaskAs(std::unique_ptr<Task> task, const std::string& complaint) {
    if (!dynamic_cast<Derived*>(task.get())) {
        throw JsonError(complaint);
    }
    return std::unique_ptr<Derived>(static_cast<Derived*>(task.release()));
}

} // namespace

TreeBuilder::TreeBuilder(const BehaviourTree& tree, TreeVariables overrides, Component* agent)
    : tree_(tree), overrides_(std::move(overrides)), agent_(agent) {}

std::unique_ptr<TreeNode> TreeBuilder::Build() {
    const auto* agentEntry = Factory<Component>::Find(tree_.Agent);
    if (!agentEntry) {
        throw JsonError("Agent: unknown component \"" + tree_.Agent + '"');
    }
    agentType_ = agentEntry->Type;
    // A misspelled override would otherwise go unnoticed, because Resolve would still find the
    // tree's own value under the right name.
    for (const auto& [name, value] : overrides_) {
        if (!tree_.Variables.contains(name)) {
            throw JsonError("the tree has no variable \"" + name + '"');
        }
    }
    std::unique_ptr<TreeNode> root;
    reader_.Guard([&] { reader_.At("Root", [&] { root = ReadNode(tree_.Root); }); });
    return root;
}

std::unique_ptr<TreeNode> TreeBuilder::ReadNode(const Json& json) {
    const Json::Member* kind = nullptr;
    Json::Object options;
    for (const Json::Member& member : json.AsObject()) {
        // The first kind wins and a second one lands in the options. So an object with both
        // "Sequence" and "Selector" is read as a Sequence, which ReadComposite then rejects
        // because it has no option "Selector".
        if (!kind && IsNodeKind(member)) {
            kind = &member;
        } else if (member.Name != "If" && member.Name != "While") {
            options.push_back(member);
        }
    }
    if (!kind && !options.empty()) {
        throw JsonError("expected a node with a Task, Sequence, Selector, Random or Repeat");
    }
    // Conditions alone make a node that succeeds when they hold.
    std::unique_ptr<TreeNode> node = kind ? ReadBody(*kind, options) : std::make_unique<SequenceNode>();
    if (const Json* conditions = json.Find("If")) {
        node->If = ReadConditions(*conditions);
    }
    if (const Json* conditions = json.Find("While")) {
        node->While = ReadConditions(*conditions);
    }
    return node;
}

std::unique_ptr<TreeNode> TreeBuilder::ReadBody(const Json::Member& kind, const Json::Object& options) {
    if (kind.Name == "Task") {
        const std::string& name = kind.Value.AsText();
        return std::make_unique<TaskNode>(
            TaskAs<ActionTask>(ReadTask(name, options), name + " is a condition: put it in an \"If\""));
    }
    // A Task takes all its options as parameters, while a composite knows one at most.
    if (options.size() > 1) {
        throw JsonError("a " + kind.Name + " has too many members");
    }
    return ReadComposite(kind, options.empty() ? nullptr : &options.front());
}

std::unique_ptr<TreeNode> TreeBuilder::ReadComposite(const Json::Member& kind, const Json::Member* option) {
    // Reads the option if it has this name and sets `option` to null to mark it as used; otherwise
    // the value keeps its default. An option that is still set after the branches below is unknown
    // to this kind of node.
    const auto readOption = [&]<class T>(std::string_view name, T& value) {
        if (option && option->Name == name) {
            Codec<T>::Read(value, Resolve(std::exchange(option, nullptr)->Value), reader_);
        }
    };
    TreeNodes children;
    reader_.At(kind.Name, [&] { children = ReadChildren(kind.Value); });

    std::unique_ptr<CompositeNode> node = std::make_unique<SequenceNode>();
    if (kind.Name == "Selector") {
        auto selector = std::make_unique<SelectorNode>();
        readOption("Interrupts", selector->Interrupts);
        node = std::move(selector);
    } else if (kind.Name == "Random") {
        auto random = std::make_unique<RandomNode>();
        random->Weights.assign(children.size(), 1);
        readOption("Weights", random->Weights);
        // For two children, weights [3, 1] pass, while [3] and [3, -1] throw. Without the option,
        // the weights assigned above give equal chances.
        if (random->Weights.size() != children.size() ||
            std::ranges::any_of(random->Weights, [](float weight) { return weight < 0; })) {
            throw JsonError("expected one weight of 0 or more for each child");
        }
        node = std::move(random);
    } else if (kind.Name == "Repeat") {
        auto repeat = std::make_unique<RepeatNode>();
        readOption("Count", repeat->Count);
        // RepeatNode runs a single child, so the listed children move into the plain sequence made
        // above, and that becomes the child. A Count of 2 therefore means two runs of the whole
        // list, not of one entry.
        node->Children = std::exchange(children, {});
        children.push_back(std::move(node));
        node = std::move(repeat);
    }
    if (option) {
        throw JsonError("a " + kind.Name + " has no \"" + option->Name + '"');
    }
    node->Children = std::move(children);
    return node;
}

TreeNodes TreeBuilder::ReadChildren(const Json& json) {
    TreeNodes children;
    for (const Json& child : json.AsArray()) {
        // The child is added after it has been read, so the size is still its own index: 0 for the
        // first.
        reader_.At(children.size(), [&] { children.push_back(ReadNode(child)); });
    }
    return children;
}

std::unique_ptr<Task> TreeBuilder::ReadTask(const std::string& name, const Json::Object& parameters) {
    const auto* entry = Factory<Task>::Find(name);
    if (!entry) {
        throw JsonError("unknown task \"" + name + '"');
    }
    std::unique_ptr<Task> task = entry->Create();
    task->agent_ = agent_;
    Json values = Json::Object{};
    for (const Json::Member& parameter : parameters) {
        values.Set(parameter.Name, Resolve(parameter.Value));
        // The task's field gets the resolved value, while VariableOf needs the name. A parameter
        // "Goal" given as "$Home" is stored here as Goal -> Home.
        if (NamesVariable(parameter.Value)) {
            task->variables_[parameter.Name] = parameter.Value.AsText().substr(1);
        }
    }
    // The cast to void gives the address of the whole task object rather than of its Task base.
    entry->Type->Read(dynamic_cast<void*>(task.get()), values, reader_);
    return task;
}

std::vector<Condition> TreeBuilder::ReadConditions(const Json& json) {
    std::vector<Condition> conditions;
    // A single text counts as a list of one.
    for (const Json& text : json.IsArray() ? json.AsArray() : Json::Array{json}) {
        conditions.push_back(ReadCondition(text.AsText()));
    }
    return conditions;
}

Condition TreeBuilder::ReadCondition(const std::string& text) {
    std::istringstream stream(text);
    const std::vector<std::string> words{std::istream_iterator<std::string>(stream), {}};
    // Words are split at white space alone. "HP < 0.3" is a comparison of three words, but
    // "HP<0.3" is one word and would be looked up whole as an operand.
    if (words.size() == 1) {
        const bool negated = words[0].starts_with('!');
        return {.Left = ReadOperand(words[0].substr(negated ? 1 : 0)),
                .Kind = negated ? Condition::Test::Zero : Condition::Test::NonZero};
    }
    if (words.size() != 3) {
        throw JsonError("expected a condition like \"A\", \"!A\" or \"A < B\", not \"" + text + '"');
    }
    Condition condition{.Left = ReadOperand(words[0])};
    condition.Kind = ReadComparison(words[1]);
    condition.Right = ReadOperand(words[2]);
    return condition;
}

// A property hides a condition task of the same name, and both come before numbers. A null agent
// casts to null, so a tree can be built without one.
Operand TreeBuilder::ReadOperand(const std::string& word) {
    if (const PropertyInfo* property = agentType_->FindProperty(word)) {
        return {.Property = property, .Agent = dynamic_cast<const void*>(agent_)};
    }
    if (Factory<Task>::Find(word)) {
        return {.Task = TaskAs<ConditionTask>(ReadTask(word, {}), word + " is not a condition")};
    }
    // True unless the first character is in the set, and also for an empty word, such as what a
    // lone "!" leaves.
    if (word.find_first_of("$-0123456789") != 0) {
        throw JsonError('"' + word + "\" is neither a condition task nor a property of " + tree_.Agent);
    }
    // Resolve may return a reference to its argument, so `given` has to outlive `value`.
    const Json given = word.starts_with('$') ? Json(word) : Json::Parse(word);
    const Json& value = Resolve(given);
    // A variable may hold a bool, which compares as 1 or 0.
    return {.Number = value.IsBool() ? static_cast<double>(value.AsBool()) : value.AsNumber()};
}

const Json& TreeBuilder::Resolve(const Json& value) const {
    if (!NamesVariable(value)) {
        return value;
    }
    const std::string name = value.AsText().substr(1);
    // Overrides are searched first, so they win over the tree's own values.
    for (const TreeVariables* variables : {&overrides_, &tree_.Variables}) {
        if (const auto found = variables->find(name); found != variables->end()) {
            return found->second;
        }
    }
    throw JsonError("the tree has no variable \"" + name + '"');
}

} // namespace Valdrenne::Engine
