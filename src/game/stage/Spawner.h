#pragma once

#include "engine/scene/SceneObject.h"
#include "game/Prelude.h"

namespace Valdrenne::Game {

/// What the two kinds of spawn point share: when to spawn.
class Spawner : public Component {
public:
    static void Describe(TypeBuilder<Spawner>& type);

    std::string OnTriggerSpawn; ///< It spawns each time that this trigger name is raised.
    bool AutoSpawn = true;      ///< It spawns once as the hero comes near, and then clears this.
    float AutoSpawnRange = 30;

    virtual void Spawn() = 0;

private:
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;
    void OnTrigger(const std::string& name, float value);
};

} // namespace Valdrenne::Game
