/*
 * Defines how boss phases strengthen an actor and how unguardable and unparryable attacks are
 * tinted.
 */
#include "game/actor/buff/MonsterBuffs.h"

#include "base/math/ColorFunc.h"
#include "game/actor/Actor.h"
#include "game/actor/buff/BuffStun.h"
#include "game/actor/buff/ElementBuffs.h"

namespace Valdrenne::Game {

using Util::ColorFunc::FromHex;

bool BossPhaseBuff::Except(const Buff& buff) const {
    // Testing for the base class `ElementBuff` covers fire, lightning, cold and poison alike.
    return buff.Is<BuffStun, ElementBuff>();
}

void BossPhaseBuff::UpdateActorStatus(ActorStatus& status) const {
    // Attack and defence scale while resistances shift: an attack of 100 becomes 150, a resistance
    // of 0 becomes 10.
    status.Attack *= 1.5f;
    status.Defense *= 1.5f;
    status.ResistFire += 10;
    status.ResistCold += 10;
    status.ResistLightning += 10;
    status.ResistPoison += 10;
}

void BuffBossPhaseType2::OnStart(Actor& actor) {
    actor.SetNoHitMotion(true);
}

void BuffNoGuard::UpdateActorColor(ActorColor& color) const {
    color = {.Color = FromHex("CF1400"), .Effect = FromHex("000000"), .EffectPow = 1};
}

void BuffNoParry::UpdateActorColor(ActorColor& color) const {
    color = {.Color = FromHex("CF1400"), .Effect = FromHex("800000"), .EffectPow = 1};
}

} // namespace Valdrenne::Game
