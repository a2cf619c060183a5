/*
 * Matches the baked JSON files to check, then loads the one behind each job's key. For a template
 * it asks every component under the root to validate itself, and reports each fault with the path
 * of the object that carries it.
 */
#include "bake/steps/AssetCheck.h"

#include "bake/core/Workbench.h"
#include "base/Format.h"
#include "engine/scene/Template.h"

namespace Valdrenne::Bake {

using namespace Engine;

namespace {

std::string PathOf(const SceneObject& object) {
    return object.Parent() ? PathOf(*object.Parent()) + '/' + object.Name : object.Name;
}

} // namespace

std::vector<std::string> PlanAssetChecks(const Catalog& baked) {
    // The configuration, which is no asset, is the one JSON file outside a folder.
    return baked.Match("*/*.json");
}

void CheckAsset(Job& job) {
    const Workbench workbench(job);
    const auto tree = std::dynamic_pointer_cast<Template>(Assets::RequireAny(job.Key()));
    // For an asset that is no template, the load was the whole check.
    if (!tree) {
        return;
    }
    for (const Component* component : tree->Root()->GetComponentsInChildren<Component>(Inactive::Include)) {
        std::vector<std::string> faults;
        component->Validate(faults);
        for (const std::string& fault : faults) {
            job.Fail(Format("{0}: {1}: {2}", PathOf(*component->Object()), component->Type().Name(), fault));
        }
    }
}

} // namespace Valdrenne::Bake
