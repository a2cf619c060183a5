#pragma once

#include "engine/scene/Scene.h"
#include "game/Prelude.h"

namespace Valdrenne::Game {

/// Where the hero appears, and which way he faces.
class StartPoint final : public Component {
public:
    static inline std::vector<Ref<StartPoint>> List;

    /// The scene's first, whatever the stage.
    static StartPoint* Get(int /*stageid*/) { return Scene::FindComponent<StartPoint>(); }

private:
    void OnCreate() override { List.emplace_back(this); }
    void OnDestroyed() override { std::erase(List, this); }
};

} // namespace Valdrenne::Game
