#pragma once

#include "base/Random.h"
#include "common/packet/Packet.h"
#include "common/tables/Tables.h"
#include "server/Store.h"

namespace Valdrenne::Server {

/// Ends a request with this result. Whatever the request had changed is dropped.
struct Refusal {
    Common::Result Reason;
};

inline void Require(bool condition, Common::Result otherwise) {
    if (!condition) {
        throw Refusal{otherwise};
    }
}

/// What one request of a signed-in player works on, inside its transaction.
struct Context {
    const Common::Tables& Tables;
    RandomGenerator& Random;
    Server::Store& Store;
    const AccountKey& Account;
    Server::Player& Player;
};

/// A beginner with the default weapon, shield and skill.
Player NewPlayer(const Common::Tables& tables, RandomGenerator& random);
/// Gives the player an unworn item under a fresh unique id. Without `values` they are rolled.
Common::ItemData& AddItem(Player& player, int id, std::vector<Common::ValueData> values, const Common::Tables& tables,
                          RandomGenerator& random);
/// Sets the level and the status points from the experience.
void UpdateLevel(Player& player, const Common::Tables& tables);
/// Adds to a balance or a total, stopping at `limit`.
void Credit(int& balance, int amount, int limit = std::numeric_limits<int>::max());

// One overload for each request. It changes `context.Player` and answers, or throws `Refusal`.

Packet::StageStart::Res Handle(Context& context, const Packet::StageStart::Req& req);
Packet::StageClear::Res Handle(Context& context, const Packet::StageClear::Req& req);

Packet::LevelUpgrade::Res Handle(Context& context, const Packet::LevelUpgrade::Req& req);
Packet::ResetLevelUpgrade::Res Handle(Context& context, const Packet::ResetLevelUpgrade::Req& req);
Packet::SkillUnlock::Res Handle(Context& context, const Packet::SkillUnlock::Req& req);
Packet::SkillUpgrade::Res Handle(Context& context, const Packet::SkillUpgrade::Req& req);
Packet::SkillUse::Res Handle(Context& context, const Packet::SkillUse::Req& req);
Packet::ItemSell::Res Handle(Context& context, const Packet::ItemSell::Req& req);
Packet::ItemUpgrade::Res Handle(Context& context, const Packet::ItemUpgrade::Req& req);
Packet::ItemEquip::Res Handle(Context& context, const Packet::ItemEquip::Req& req);
Packet::ItemNewClear::Res Handle(Context& context, const Packet::ItemNewClear::Req& req);

Packet::GetSaveGames::Res Handle(Context& context, const Packet::GetSaveGames::Req& req);
Packet::NewGame::Res Handle(Context& context, const Packet::NewGame::Req& req);
Packet::SaveGame::Res Handle(Context& context, const Packet::SaveGame::Req& req);
Packet::LoadGame::Res Handle(Context& context, const Packet::LoadGame::Req& req);
Packet::Suggestions::Res Handle(Context& context, const Packet::Suggestions::Req& req);
Packet::GetSuggestions::Res Handle(Context& context, const Packet::GetSuggestions::Req& req);
/// Mode 0 gives gold and gems, 1 the highest level, 2 one of every piece of equipment.
Packet::Cheat::Res Handle(Context& context, const Packet::Cheat::Req& req);

} // namespace Valdrenne::Server
