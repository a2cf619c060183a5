#pragma once

#include "common/records/ActorStatus.h"
#include "game/Prelude.h"

namespace Valdrenne::Game::GameUtil {

/// The damage of one hit, a fifth more or less at random and at least 1; 0 when either status is missing.
float CalcDamage(const ActorStatus* atstatus, float power, const ActorStatus* defender);

} // namespace Valdrenne::Game::GameUtil
