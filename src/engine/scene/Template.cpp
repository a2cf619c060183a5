/*
 * Builds templates as inert trees, from JSON or piece by piece.
 */
#include "engine/scene/Template.h"

#include "engine/scene/Lifecycle.h"
#include "engine/scene/TreeReader.h"

namespace Valdrenne::Engine {

Template::Template(std::string rootName) : root_(Lifecycle::NewObject(std::move(rootName))) {}

Template::Template(const Json& json, std::string rootName) : root_(TreeReader().Read(json)) {
    // Only the JSON's own top-level name counts: a name copied from an included template is
    // replaced.
    if (!json.Find("Name")) {
        root_->Name = std::move(rootName);
    }
}

SceneObject* Template::AddChild(SceneObject* parent, std::string name) {
    SceneObject* child = Lifecycle::NewObject(std::move(name)).release();
    (parent ? parent : Root())->Adopt(child);
    return child;
}

} // namespace Valdrenne::Engine
