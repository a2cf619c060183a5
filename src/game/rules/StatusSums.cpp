/*
 * Adds up an actor's status from items, skills, invested points and monster rows. Each overload of
 * `AddStatus` finds its list of values, works out the amount of each at the given level with
 * `AmountAt`, and ends in the overload for a single type and value. That one changes the status in
 * place, so calls accumulate and the caller provides the starting values.
 */
#include "common/records/GameValue.h"
#include "game/rules/GameUtil.h"

namespace Valdrenne::Game::GameUtil {
namespace {

/// The values that add up. `Damage` multiplies, and the others have no field.
constexpr std::pair<ValueType, float ActorStatus::*> Sums[] = {
    {ValueType::Attack, &ActorStatus::Attack},
    {ValueType::Penetrate, &ActorStatus::Penetrate},
    {ValueType::Defense, &ActorStatus::Defense},
    {ValueType::HP, &ActorStatus::HP},
    {ValueType::Stamina, &ActorStatus::Stamina},
    {ValueType::Move, &ActorStatus::Move},
    {ValueType::NoGuard, &ActorStatus::NoGuard},
    {ValueType::NoDodge, &ActorStatus::NoDodge},
    {ValueType::NoParry, &ActorStatus::NoParry},
    {ValueType::Stun, &ActorStatus::Stun},
    {ValueType::Fire, &ActorStatus::Fire},
    {ValueType::Cold, &ActorStatus::Cold},
    {ValueType::Lightning, &ActorStatus::Lightning},
    {ValueType::Poison, &ActorStatus::Poison},
    {ValueType::ResistStun, &ActorStatus::ResistStun},
    {ValueType::ResistFire, &ActorStatus::ResistFire},
    {ValueType::ResistCold, &ActorStatus::ResistCold},
    {ValueType::ResistLightning, &ActorStatus::ResistLightning},
    {ValueType::ResistPoison, &ActorStatus::ResistPoison},
};

// Turns a percentage into a factor: 120 becomes 1.2.
constexpr float Percent = 0.01f;

// A template because item values, table values and status rows are different types that share
// `Base` and `Add`. With a base of 10 and 2 per level, level 3 gives 16; level 0 gives the base
// alone.
template <class Growing>
float AmountAt(const Growing& value, int level) {
    return static_cast<float>(value.Base + value.Add * level);
}

} // namespace

const TableValue::Rows& GetValues(std::string_view type, int id) {
    return Tables::Instance().TableValue.FindAll(type, id);
}

TableValue::Row GetValue(std::string_view type, int id, ValueType value) {
    return Tables::Instance().TableValue.Find(type, id, value);
}

void AddStatus(ActorStatus& status, ValueType type, float value) {
    if (type == ValueType::Damage) {
        // Factors compound: 120 and then 150 turn a damage of 1 into 1.8. A starting damage of 0
        // would stay 0, and a value of 100 changes nothing.
        status.Damage *= value * Percent;
    }
    // A type without an entry in `Sums` falls through unchanged, as `Damage` does here after its
    // multiplication. The loop does not stop at a match, so each type may be listed only once.
    for (const auto& [summed, field] : Sums) {
        if (summed == type) {
            status.*field += value;
        }
    }
}

void AddStatus(ActorStatus& status, const std::vector<ValueData>& values, int level) {
    for (const ValueData& value : values) {
        AddStatus(status, value.Value, AmountAt(value, level));
    }
}

void AddStatus(ActorStatus& status, const TableValue::Rows& values, int level) {
    for (const TableValue::Row& value : values) {
        AddStatus(status, value->Value, AmountAt(*value, level));
    }
}

void AddStatus(ActorStatus& status, const std::vector<StatusData>& invested) {
    for (const StatusData& points : invested) {
        // Points whose ID has no table row are skipped and add nothing.
        if (const TableStatus::Row row = Tables::Instance().TableStatus.Get(points.ID)) {
            AddStatus(status, row->Type, AmountAt(*row, points.Level));
        }
    }
}

void AddStatus(ActorStatus& status, const ItemData& item) {
    // Reads the values stored in the item, not those of its table row, so rolled options count as
    // well.
    AddStatus(status, item.Values, item.Level);
}

void AddStatus(ActorStatus& status, const SkillData& skill) {
    // A skill stores no values of its own here; its ID selects the table rows and its level scales
    // them.
    AddStatus(status, GetValues(GameValue::ValueTypeSkill, skill.ID), skill.Level);
}

void AddStatus(ActorStatus& status, const TableMonster::Data& monster, int level) {
    AddStatus(status, GetValues(GameValue::ValueTypeMonster, monster.ID), level);
}

} // namespace Valdrenne::Game::GameUtil
