/*
 * Computes the damage of a hit by scaling the attacker's values with what the defence lets
 * through.
 */
#include "game/actor/Damage.h"

#include "base/Random.h"
#include "common/records/GameValue.h"

namespace Valdrenne::Game::GameUtil {

float CalcDamage(const ActorStatus* atstatus, float power, const ActorStatus* defender) {
    if (!atstatus || !defender) {
        return 0;
    }
    // Penetration can't push defence below zero: 80 against 50 leaves 0, not -30.
    const float defense = std::max(defender->Defense - atstatus->Penetrate, 0.0f);
    // Defence equal to DefenceDamageValue halves the damage, and more of it never quite reaches
    // full protection.
    const float passing = GameValue::DefenceDamageValue / (defense + GameValue::DefenceDamageValue);
    return std::max(1.0f, Random::Range(0.8f, 1.2f) * passing * atstatus->Attack * atstatus->Damage * power);
}

} // namespace Valdrenne::Game::GameUtil
