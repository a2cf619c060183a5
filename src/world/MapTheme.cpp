/*
 * Swaps the mesh and materials of each piece built with the authored kit for those of the
 * same-named model in `Kit`, then sets the fields in `Everywhere` on the components it names.
 */
#include "world/MapTheme.h"

#include "engine/render/MeshRenderer.h"

namespace Valdrenne::World {

void MapTheme::Describe(TypeBuilder<MapTheme>& type) {
    type.Field("Kit", &MapTheme::Kit);
    type.Field("Everywhere", &MapTheme::Everywhere);
}

void MapTheme::Apply() {
    for (MeshRenderer* renderer : Object()->GetComponentsInChildren<MeshRenderer>(Inactive::Include)) {
        if (!renderer->Mesh || !renderer->Mesh->Key().starts_with(AuthoredKit)) {
            continue;
        }
        const std::string part = renderer->Mesh->Key().substr(AuthoredKit.size());
        // Drops a '#' and what follows: "Model/Crypt/Wall#0" leads to "Wall" in `Kit`. Without a
        // '#', `find` gives `npos` and the whole name is kept.
        const auto model = Assets::Require<Template>(Kit + part.substr(0, part.find('#')));
        const MeshRenderer* themed = model->Root()->GetComponentInChildren<MeshRenderer>();
        if (!themed) {
            throw JsonError(model->Key() + " shows nothing");
        }
        renderer->Mesh = themed->Mesh;
        renderer->Materials = themed->Materials;
        renderer->Static = true;
    }

    JsonReader reader(JsonReader::Mode::Strict);
    // Comes after the swap, so a field set here on a renderer wins.
    for (Component* component : Object()->GetComponentsInChildren<Component>(Inactive::Include)) {
        if (const auto fields = Everywhere.find(component->Type().Name()); fields != Everywhere.end()) {
            component->Type().Read(component->Address(), fields->second, reader);
        }
    }
}

} // namespace Valdrenne::World
