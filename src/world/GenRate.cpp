#include "world/GenRate.h"

#include "base/Etc.h"
#include "base/Random.h"

namespace Valdrenne::World {

std::shared_ptr<Template> GetRandom(const TemplateList& templates) {
    return Util::Etc::GetRandomItem(templates, [](const std::shared_ptr<Template>& candidate) {
        const GenRate* rate = candidate ? candidate->Root()->GetComponent<GenRate>() : nullptr;
        return rate ? rate->Rate : 1.0f;
    });
}

SceneObject* GetChild(SceneObject* parent, std::string name) {
    SceneObject* child = parent->FindChild(name);
    return child ? child : CreateObject(std::move(name), parent);
}

void SeedGenerators(int seed) {
    Random::SetSeed(seed);
    Util::Etc::SetRandomSeed(seed);
}

} // namespace Valdrenne::World
