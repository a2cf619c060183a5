#include "game/stage/Spawner.h"

#include "game/rules/GameEvent.h"
#include "game/stage/GamePlay.h"

namespace Valdrenne::Game {

void Spawner::Describe(TypeBuilder<Spawner>& type) {
    type.Field("OnTriggerSpawn", &Spawner::OnTriggerSpawn);
    type.Field("AutoSpawn", &Spawner::AutoSpawn);
    type.Field("AutoSpawnRange", &Spawner::AutoSpawnRange);
}

void Spawner::OnEnable() {
    GameEvent::OnTrigger.Subscribe(this, &Spawner::OnTrigger);
}

void Spawner::OnFrame() {
    // The controller shares out the random monsters and places the hero in the same step that builds its camera rig.
    const GamePlay* play = GamePlay::Instance;
    const bool levelIsSetUp = play && play->CameraControl;
    if (AutoSpawn && levelIsSetUp && Distance(Object()->Position(), play->HeroPos()) <= AutoSpawnRange) {
        AutoSpawn = false;
        Spawn();
    }
}

void Spawner::OnDisable() {
    GameEvent::OnTrigger.Unsubscribe(this, &Spawner::OnTrigger);
}

void Spawner::OnTrigger(const std::string& name, float /*value*/) {
    if (name == OnTriggerSpawn) {
        Spawn();
    }
}

} // namespace Valdrenne::Game
