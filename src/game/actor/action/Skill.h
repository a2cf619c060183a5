#pragma once

#include "common/records/GameData.h"
#include "common/tables/HeroTables.h"
#include "engine/timeline/Timeline.h"
#include "game/Prelude.h"

namespace Valdrenne::Game {

/// A skill of the player with what it takes to play it.
struct Skill {
    SkillData Data;
    TableSkill::Row TableData;
    std::shared_ptr<Timeline> Action;
    float NeedStamina = 0;
};

} // namespace Valdrenne::Game
