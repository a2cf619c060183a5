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
    // The two generators are of one algorithm, so one seed would give them one stream: the draw that turns a floor
    // piece would repeat the draw that picked it. The engine's generator starts from the seed scrambled instead.
    Random::SetSeed(RandomGenerator(static_cast<std::uint64_t>(seed)).NextBits());
    Util::Etc::SetRandomSeed(seed);
}

} // namespace Valdrenne::World
