/*
 * Gives the component system one RegisterComponent call for each camera and stage component. The
 * calls name the types as template arguments, so each type's header has to be included above. The
 * cameras come first, then the stage components in the order of their includes.
 */
#include "game/stage/Types.h"

#include "game/camera/CameraObstacle.h"
#include "game/camera/CameraRotator.h"
#include "game/camera/GameCamera.h"
#include "game/camera/MinimapCamera.h"
#include "game/stage/Billboard.h"
#include "game/stage/BrokableObject.h"
#include "game/stage/BuffObject.h"
#include "game/stage/ColorTweener.h"
#include "game/stage/DirectionObject.h"
#include "game/stage/DisableRenderer.h"
#include "game/stage/Door.h"
#include "game/stage/DoorEnd.h"
#include "game/stage/DropItem.h"
#include "game/stage/Dropable.h"
#include "game/stage/DungeonGenTile.h"
#include "game/stage/FallowObject.h"
#include "game/stage/GamePlay.h"
#include "game/stage/GameUID.h"
#include "game/stage/Interactive.h"
#include "game/stage/InteractiveAction.h"
#include "game/stage/LobbyHero.h"
#include "game/stage/Platform.h"
#include "game/stage/RandomObject.h"
#include "game/stage/SpawnPoint.h"
#include "game/stage/SpawnPointRandom.h"
#include "game/stage/StageHeroLight.h"
#include "game/stage/StageObject.h"
#include "game/stage/StartPoint.h"
#include "game/stage/TorchLight.h"
#include "game/stage/TrapActor.h"
#include "game/stage/TreasureBox.h"
#include "game/stage/TriggerPoint.h"
#include "game/stage/TriggerRoom.h"
#include "game/stage/VerticalFog.h"

namespace Valdrenne::Game {

// This is a fixed list: a new component of this group needs both an include and a line here. It
// touches no instance and takes no scene, so it concerns the types alone.
void RegisterStageTypes() {
    RegisterComponent<CameraObstacle>();
    // CameraObstacleExcept is the one type here without an include of its own name; it arrives
    // through one of the headers above.
    RegisterComponent<CameraObstacleExcept>();
    RegisterComponent<CameraRotator>();
    RegisterComponent<GameCamera>();
    RegisterComponent<MinimapCamera>();

    RegisterComponent<Billboard>();
    RegisterComponent<BrokableObject>();
    RegisterComponent<BuffObject>();
    RegisterComponent<ColorTweener>();
    RegisterComponent<DirectionObject>();
    RegisterComponent<DisableRenderer>();
    RegisterComponent<Door>();
    RegisterComponent<DoorEnd>();
    RegisterComponent<DropItem>();
    RegisterComponent<Dropable>();
    RegisterComponent<DungeonGenTile>();
    RegisterComponent<FallowObject>();
    RegisterComponent<GamePlay>();
    RegisterComponent<GameUID>();
    RegisterComponent<Interactive>();
    RegisterComponent<InteractiveAction>();
    RegisterComponent<LobbyHero>();
    RegisterComponent<Platform>();
    RegisterComponent<RandomObject>();
    RegisterComponent<SpawnPoint>();
    RegisterComponent<SpawnPointRandom>();
    RegisterComponent<StageHeroLight>();
    RegisterComponent<StageObject>();
    // StartPoint declares no Describe of its own, unlike TorchLight and the trigger types below,
    // since it has no fields to set.
    RegisterComponent<StartPoint>();
    RegisterComponent<TorchLight>();
    RegisterComponent<TrapActor>();
    // TreasureBox names its base in its own Describe, through Inherits<Hitable>(); Hitable has no
    // line in this list.
    RegisterComponent<TreasureBox>();
    RegisterComponent<TriggerPoint>();
    RegisterComponent<TriggerRoom>();
    RegisterComponent<VerticalFog>();
}

} // namespace Valdrenne::Game
