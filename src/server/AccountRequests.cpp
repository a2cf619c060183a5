/*
 * Answers the requests for saved games, new games, suggestions and cheats. The player in play
 * lives in the context and the Store holds saved ones by account and slot: saving copies the first
 * to the second, while loading and starting anew replace the player in play. Arguments are checked
 * before anything is changed.
 */
#include "base/Clock.h"
#include "common/records/GameValue.h"
#include "common/rules/Rules.h"
#include "server/Requests.h"

namespace Valdrenne::Server {

using namespace Common;

namespace {

constexpr int SlotCount = 3;
constexpr int CheatGold = 100'000;
constexpr int CheatGems = 1'000;

// Slots count from 1, so 0 and 4 are both refused.
void RequireSlot(int slot) {
    Require(slot >= 1 && slot <= SlotCount, Result::OutRangeValue);
}

SaveGameData Summary(Context& context, int slot) {
    const std::optional<Store::Save> save = context.Store.LoadSlot(context.Account, slot);
    if (!save) {
        // An empty slot is not an error here: the list shows default values for it.
        return {};
    }
    // The age of the save is held at 0 if the clock now reads earlier than when it was written.
    return {save->Player.Data.Level, std::max<std::int64_t>(Clock::Utc() - save->Time, 0)};
}

} // namespace

Packet::GetSaveGames::Res Handle(Context& context, const Packet::GetSaveGames::Req&) {
    return {{}, Summary(context, 1), Summary(context, 2), Summary(context, 3)};
}

Packet::NewGame::Res Handle(Context& context, const Packet::NewGame::Req&) {
    // Touches only the player in play; the slots stay as they are until a SaveGame.
    context.Player = NewPlayer(context.Tables, context.Random);
    return {{}, context.Player.Data};
}

Packet::SaveGame::Res Handle(Context& context, const Packet::SaveGame::Req& req) {
    RequireSlot(req.Num);
    context.Store.SaveSlot(context.Account, req.Num, context.Player);
    return {};
}

Packet::LoadGame::Res Handle(Context& context, const Packet::LoadGame::Req& req) {
    RequireSlot(req.Num);
    std::optional<Store::Save> save = context.Store.LoadSlot(context.Account, req.Num);
    // Must come before the save is read and before the current player is replaced, so a request
    // for an empty slot leaves that player alone.
    Require(save.has_value(), Result::NoData);
    context.Player = std::move(save->Player);
    // A run that was open at saving must not be credited again with every load.
    context.Player.Run.reset();
    return {{}, context.Player.Data};
}

Packet::Suggestions::Res Handle(Context& context, const Packet::Suggestions::Req& req) {
    Require(!req.Msg.empty(), Result::InvalidParam);
    context.Store.AddSuggestion(context.Account, req.Msg);
    return {};
}

Packet::GetSuggestions::Res Handle(Context&, const Packet::GetSuggestions::Req&) {
    // The Store is not consulted, and the reply is empty.
    return {};
}

Packet::Cheat::Res Handle(Context& context, const Packet::Cheat::Req& req) {
    GameData& data = context.Player.Data;
    switch (req.Mode) {
    case 0:
        Credit(data.Gold, CheatGold);
        Credit(data.Gem, CheatGems);
        break;
    case 1:
        data.Exp = Rules::GetMaxExp(context.Tables);
        // The level follows from the experience, so this must come after Exp is set.
        UpdateLevel(context.Player, context.Tables);
        break;
    case 2:
        for (const auto& row : context.Tables.TableItem.Datas()) {
            // Rows up to ItemIDMoneyMax are left out; each of the others is added to the player.
            if (row->ID > GameValue::ItemIDMoneyMax) {
                AddItem(context.Player, row->ID, {}, context.Tables, context.Random);
            }
        }
        break;
    default: throw Refusal{Result::InvalidParam};
    }
    // data refers to the player's own record, so the reply carries the values after the change.
    return {{}, data};
}

} // namespace Valdrenne::Server
