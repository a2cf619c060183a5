/*
 * Holds the steps that several requests share: making a beginner, adding items, deriving the level
 * and points, and crediting balances. They change the player in memory and leave saving to the
 * caller.
 */
#include "server/Requests.h"

#include "common/records/GameValue.h"
#include "common/rules/Rules.h"

namespace Valdrenne::Server {

using namespace Common;

Player NewPlayer(const Tables& tables, RandomGenerator& random) {
    Player player;
    for (const auto& [id, slot] :
         {std::pair(GameValue::DefWeapon, SlotID::Weapon), {GameValue::DefShield, SlotID::Shield}}) {
        ItemData& item = AddItem(player, id, {}, tables, random);
        item.Slot = slot;
        // The starting items are worn at once, so they are not marked as new.
        item.New = 0;
    }
    player.Data.Skills.push_back({.ID = GameValue::DefSkillID, .Slot = SlotID::Attack1, .Lock = 0});
    for (const auto& row : tables.TableStatus.Datas()) {
        player.Data.Status.push_back({.ID = row->ID});
    }
    return player;
}

ItemData& AddItem(Player& player, int id, std::vector<ValueData> values, const Tables& tables,
                  RandomGenerator& random) {
    // The counter only goes up, so the id of a sold item is not given out again.
    ItemData item{.UID = ++player.LastItemUID, .ID = id, .Count = 1, .Values = std::move(values)};
    if (item.Values.empty()) {
        Rules::SetItemOption(tables, item, random);
    }
    return player.Data.Items.emplace_back(std::move(item));
}

void UpdateLevel(Player& player, const Tables& tables) {
    player.Data.Level = Rules::GetLevel(tables, player.Data.Exp);
    player.Data.StatusPoint = Rules::GetStatusPoints(player.Data);
}

void Credit(int& balance, int amount, int limit) {
    // The sum is taken in 64 bits so that it cannot overflow. With a limit of 100, 90 plus 20
    // gives 100, while a balance already at 120 stays there.
    const std::int64_t sum = std::min<std::int64_t>(std::int64_t{balance} + amount, limit);
    balance = std::max(balance, static_cast<int>(sum));
}

} // namespace Valdrenne::Server
