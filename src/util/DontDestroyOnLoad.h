#pragma once

#include "engine/scene/Scene.h"

namespace Valdrenne {

/// Lets its object survive scene loads.
class DontDestroyOnLoad final : public Engine::Component {
    void OnCreate() override { Engine::Scene::KeepAcrossScenes(Object()); }
};

} // namespace Valdrenne
