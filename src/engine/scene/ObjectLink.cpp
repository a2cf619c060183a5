/*
 * Turns a link, a path with an optional `:index`, into an object or component, and writes such a
 * link for a given target. `Resolve` cuts the link at its first colon, walks the path one step at
 * a time and then picks among the components that the filter accepts. `Describe` goes the other
 * way, by comparing the ancestors of both ends. The two must agree on the step syntax and on how
 * components are counted, or a written link would lead to another target.
 */
#include "engine/scene/ObjectLink.h"

#include "base/Text.h"

#include <algorithm>

namespace Valdrenne::Engine::ObjectLink {
namespace {

/// An index that no list reaches, when the text is not a number.
std::size_t ParseIndex(std::string_view text) {
    return Text::ParseNumber<std::size_t>(text).value_or(SIZE_MAX);
}

SceneObject* FollowStep(SceneObject& from, std::string_view step) {
    // An empty step comes from a leading or doubled slash and stays on the same object.
    if (step.empty() || step == ".") {
        return &from;
    }
    if (step == "..") {
        return from.Parent();
    }
    if (step.starts_with('@')) {
        // Searches the tree below `from`, then that of each parent in turn, so the nearest
        // enclosing tree with a match wins.
        SceneObject* found = from.FindInTree(step.substr(1));
        return found || !from.Parent() ? found : FollowStep(*from.Parent(), step);
    }
    if (step.starts_with('[') && step.ends_with(']')) {
        const std::size_t index = ParseIndex(step.substr(1, step.size() - 2));
        return index < from.Children().size() ? from.Children()[index] : nullptr;
    }
    return from.FindChild(step);
}

/// The child's name where that finds it again, else its index.
std::string StepTo(const SceneObject& child) {
    const std::string& name = child.Name;
    // A name that holds one of these characters anywhere is written as an index, since the path
    // syntax uses them: "Arm.L" may become "[2]".
    const bool plain = !name.empty() && name.find_first_of("/:@[.") == std::string::npos;
    // Of several siblings with one name, only the one that `FindChild` returns can be linked by
    // it. An object without a parent gets an index too.
    const bool first = child.Parent() && child.Parent()->FindChild(name) == &child;
    return plain && first ? name : '[' + std::to_string(child.SiblingIndex()) + ']';
}

std::vector<Component*> Accepted(const SceneObject& object, LinkFilter accepts) {
    std::vector<Component*> components = object.GetComponents<Component>();
    std::erase_if(components, [accepts](const Component* component) { return !accepts(*component); });
    return components;
}

/// The objects from below `root` down to `object`. The top-level objects count as children of the scene's root.
std::vector<const SceneObject*> Lineage(const SceneObject& root, const SceneObject* object) {
    std::vector<const SceneObject*> lineage;
    for (; object && object != &root; object = object->Parent()) {
        lineage.insert(lineage.begin(), object);
    }
    // The climb ended without meeting `root`. That is accepted only when the topmost ancestor is
    // listed among the root's children.
    if (!object && std::ranges::find(root.Children(), lineage.front()) == root.Children().end()) {
        throw JsonError("refers to " + lineage.back()->Path() + ", which is not saved with it");
    }
    return lineage;
}

} // namespace

SceneObject& FollowPath(SceneObject& from, std::string_view path) {
    SceneObject* object = &from;
    // A leading slash starts the path at the topmost ancestor. The slash stays in the path and
    // yields an empty first step.
    while (path.starts_with('/') && object->Parent()) {
        object = object->Parent();
    }
    for (std::size_t start = 0; object && start < path.size();) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        object = FollowStep(*object, path.substr(start, end - start));
        start = end + 1;
    }
    if (!object) {
        throw JsonError("there is no object \"" + std::string(path) + '"');
    }
    return *object;
}

Tracked& Resolve(SceneObject& from, std::string_view link, LinkFilter accepts) {
    const std::size_t colon = link.find(':');
    SceneObject& object = FollowPath(from, link.substr(0, colon));
    // An accepted object wins over its components, and any index after the colon is then ignored.
    if (accepts(object)) {
        return object;
    }
    const std::vector<Component*> components = Accepted(object, accepts);
    // The index counts only accepted components, so ":1" is the second of those. Without a colon
    // the first is meant.
    const std::size_t index = colon == std::string_view::npos ? 0 : ParseIndex(link.substr(colon + 1));
    if (index >= components.size()) {
        throw JsonError('"' + std::string(link) + "\" has no component of the field's type");
    }
    return *components[index];
}

std::string Describe(const SceneObject& root, const SceneObject& from, const Tracked& target, LinkFilter accepts) {
    const auto* component = dynamic_cast<const Component*>(&target);
    const SceneObject* object = component ? component->Object() : static_cast<const SceneObject*>(&target);
    const auto here = Lineage(root, &from);
    const auto there = Lineage(root, object);
    // The paths part here. From A/B to A/C they share A, which leaves one step up and one down:
    // "../C".
    const auto [up, down] = std::ranges::mismatch(here, there);

    std::string link;
    for (auto step = up; step != here.end(); ++step) {
        link += "/..";
    }
    for (auto step = down; step != there.end(); ++step) {
        link += '/' + StepTo(**step);
    }
    link = link.empty() ? "." : link.substr(1);

    if (component) {
        const std::vector<Component*> components = Accepted(*object, accepts);
        // Index 0 is left out, because `Resolve` assumes it.
        if (const auto index = std::ranges::find(components, component) - components.begin(); index > 0) {
            link += ':' + std::to_string(index);
        }
    }
    return link;
}

} // namespace Valdrenne::Engine::ObjectLink
