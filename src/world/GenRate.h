#pragma once

#include "engine/scene/Scene.h"
#include "game/Prelude.h"

namespace Valdrenne::World {

using namespace Engine;

/// On the root of a template: its weight in the generators' random picks. Without one it weighs 1.
class GenRate final : public Component {
public:
    static void Describe(TypeBuilder<GenRate>& type) { type.Field("Rate", &GenRate::Rate); }

    float Rate = 1.0f;
};

using TemplateList = std::vector<std::shared_ptr<Template>>;

/// Picks by weight with one draw of the shared generator; null when nothing can be picked.
std::shared_ptr<Template> GetRandom(const TemplateList& templates);

/// The direct child of that name, which is made when there is none.
SceneObject* GetChild(SceneObject* parent, std::string name);

/// Seeds both generators that the tools draw from, each with a stream of its own.
void SeedGenerators(int seed);

} // namespace Valdrenne::World
