/*
 * Makes the actor module's types available for creation: components through RegisterComponent, the
 * rest through the factory of the base class they are made as. The calls have to run before one of
 * these types is first asked for.
 */
#include "game/actor/Types.h"

#include "game/actor/Actor.h"
#include "game/actor/ModelComponents.h"
#include "game/actor/Slashwake.h"
#include "game/actor/action/ActorActionPlayableTrack.h"
#include "game/actor/action/ActorPlayableOnStop.h"
#include "game/actor/ai/AIOrders.h"
#include "game/actor/ai/AITasks.h"
#include "game/actor/chain/ChainBone.h"
#include "game/actor/weapon/AttackPoint.h"
#include "game/actor/weapon/Weapon.h"

namespace Valdrenne::Game {

void RegisterActorTypes() {
    // A new component of this module needs its own line here; deriving from Component does not
    // register it.
    RegisterComponent<Actor>();
    RegisterComponent<ActorAnimListener>();
    RegisterComponent<ActorMeshParticle>();
    RegisterComponent<ActorPlayableOnStopPlayAnim>();
    RegisterComponent<AttackPoint>();
    RegisterComponent<ChainBone>();
    RegisterComponent<ChainBoneCollider>();
    RegisterComponent<EffectTarget>();
    RegisterComponent<RootAnimSetter>();
    RegisterComponent<SetActorColor>();
    RegisterComponent<Shield>();
    RegisterComponent<Slashwake>();
    RegisterComponent<Weapon>();

    Factory<TimelineTrack>::Add<ActorActionPlayableTrack>();

    // Each task goes into the factory of Task, the base it is requested by, not one of its own
    // type.
    Factory<Task>::Add<AIDelayTime>();
    Factory<Task>::Add<AIFindPatrolPos>();
    Factory<Task>::Add<AIGuard>();
    Factory<Task>::Add<AIMoveSpeed>();
    Factory<Task>::Add<AIMoveTo>();
    Factory<Task>::Add<AIMoveToFallback>();
    Factory<Task>::Add<AIMoveToPatrolPos>();
    Factory<Task>::Add<AIMoveToTarget>();
    Factory<Task>::Add<AIPlayAction>();
    Factory<Task>::Add<AISetPhase>();
    Factory<Task>::Add<AIStopMove>();
    Factory<Task>::Add<AITargetIsFront>();
}

} // namespace Valdrenne::Game
