/*
 * Parses a path once into steps of name and index, then resolves them against the scene on each
 * Find. Every step searches below the object that the step before it found, beginning at the scene
 * root.
 */
#include "playtest/ObjectPath.h"

#include "base/Format.h"
#include "base/Text.h"
#include "engine/scene/Scene.h"
#include "playtest/Script.h"

namespace Valdrenne::Playtest {
namespace {

using Engine::SceneObject;

/// Appends the active descendants of that name; for no name, the active children.
void CollectMatches(const SceneObject& parent, std::string_view name, std::vector<SceneObject*>& matches) {
    // A match is added before its own descendants are searched, which gives the pre-order that
    // indices count in. An inactive child hides its whole subtree.
    for (SceneObject* child : parent.Children()) {
        if (!child->IsActive()) {
            continue;
        }
        if (name.empty() || child->Name == name) {
            matches.push_back(child);
        }
        if (!name.empty()) {
            CollectMatches(*child, name, matches);
        }
    }
}

} // namespace

ObjectPath::ObjectPath(std::string text) : text_(std::move(text)) {
    for (const std::string_view piece : Text::Split(text_, '/')) {
        // "Name[2]" splits into "Name" and "[2]". Without a bracket the name is the whole piece
        // and the suffix is empty.
        const std::string_view name = piece.substr(0, piece.find('['));
        const std::string_view suffix = piece.substr(name.size());
        std::optional<std::size_t> index;
        if (suffix.empty() && !name.empty()) {
            index = 0;
        } else if (suffix.ends_with(']')) {
            index = Text::ParseNumber<std::size_t>(suffix.substr(1, suffix.size() - 2));
        }
        // A bare index counts the children of the step before, so "Inven/[2]" is accepted and
        // "[2]" alone is not.
        if (!index || (name.empty() && steps_.empty())) {
            throw Failure(Format("\"{0}\" is not a path", text_));
        }
        steps_.push_back({std::string(name), *index});
    }
}

SceneObject* ObjectPath::Find(const std::function<bool(const SceneObject&)>& isPanel) const {
    SceneObject* found = nullptr;
    for (const Step& step : steps_) {
        std::vector<SceneObject*> matches;
        CollectMatches(found ? *found : Engine::Scene::Root(), step.Name, matches);
        // Filtering comes before indexing, so the first step's index counts only the accepted
        // objects.
        if (!found && isPanel) {
            std::erase_if(matches, [&](const SceneObject* match) { return !isPanel(*match); });
        }
        if (step.Index >= matches.size()) {
            return nullptr;
        }
        found = matches[step.Index];
    }
    return found;
}

} // namespace Valdrenne::Playtest
