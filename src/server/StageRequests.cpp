/*
 * Opens and settles a run through a stage. `StageStart` records the stage and level in
 * `Player::Run`, which is stored with the player between requests; `StageClear` takes it out
 * again, credits experience and loot, and moves the stage's progress on.
 */
#include "common/records/GameValue.h"
#include "common/rules/Rules.h"
#include "server/Requests.h"

namespace Valdrenne::Server {

using namespace Common;

namespace {

void CreditLoot(Context& context, const ItemData& loot) {
    const auto negative = [](const ValueData& value) { return value.Base < 0 || value.Add < 0; };
    // One negative number refuses the whole `StageClear`, including loot credited before it. An id
    // that is neither currency nor in the item table is skipped without an error.
    Require(loot.Count >= 0 && std::ranges::none_of(loot.Values, negative), Result::InvalidParam);

    GameData& data = context.Player.Data;
    if (loot.ID == GameValue::ItemIDGold) {
        Credit(data.Gold, loot.Count);
    } else if (loot.ID == GameValue::ItemIDGem) {
        Credit(data.Gem, loot.Count);
    } else if (context.Tables.TableItem.Get(loot.ID)) {
        // The client rolled the values when the item was picked up, and the player has seen them.
        AddItem(context.Player, loot.ID, loot.Values, context.Tables, context.Random);
    }
}

} // namespace

Packet::StageStart::Res Handle(Context& context, const Packet::StageStart::Req& req) {
    const auto stage = context.Tables.TableStage.Get(req.StageID);
    Require(stage != nullptr, Result::NoData);
    Require(stage->Open != 0 && context.Player.Data.Level >= stage->Level, Result::NotEnough);
    const auto isLevel = [&req](const auto& map) { return map.ID == req.StageID && map.Level == req.StageLevel; };
    Require(context.Tables.TableMap.Find(isLevel) != nullptr, Result::OutRangeValue);

    // Replaces a run that was started earlier and never settled.
    context.Player.Run = StageData{req.StageID, req.StageLevel};
    return {};
}

Packet::StageClear::Res Handle(Context& context, const Packet::StageClear::Req& req) {
    // Emptying `Run` lets each start be credited once. If a check below refuses, the stored run
    // remains and can still be settled.
    const std::optional<StageData> run = std::exchange(context.Player.Run, std::nullopt);
    Require(run.has_value(), Result::NoData);
    Require(req.AddExp >= 0, Result::InvalidParam);

    GameData& data = context.Player.Data;
    data.Beginner = 0;
    Credit(data.Exp, req.AddExp, Rules::GetMaxExp(context.Tables));
    UpdateLevel(context.Player, context.Tables);
    for (const ItemData& loot : req.AddItems) {
        CreditLoot(context, loot);
    }

    const auto known = std::ranges::find(data.Stages, run->ID, &StageData::ID);
    StageData& progress = known != data.Stages.end() ? *known : data.Stages.emplace_back(run->ID);
    // A failed run proves only the level before it: clearing level 3 gives 3, failing it gives 2.
    // Progress already at 5 stays at 5.
    progress.Level = std::max(progress.Level, req.Clear != 0 ? run->Level : run->Level - 1);
    return {{}, data};
}

} // namespace Valdrenne::Server
