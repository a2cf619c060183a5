/*
 * Gathers what a stage yields and closes the stage. TakeItem and AddStageExp fill TakeItems and
 * StageExp; StageEnd then starts a routine that shows the result, waits, and reports it to the
 * leaderboard and the server, whose record replaces GameData.
 */
#include "common/records/GameValue.h"
#include "game/client/Client.h"
#include "game/rules/GameUtil.h"
#include "game/ui/UIPanels.h"
#include "game/ui/Widgets.h"
#include "game/ui/stage/UIStageEnd.h"

namespace Valdrenne::Game {
namespace {

/// Game seconds from showing the result to reporting it.
constexpr float ReportDelay = 1;

} // namespace

void Client::TakeItem(int itemid, int count) {
    const bool isMoney = itemid <= GameValue::ItemIDMoneyMax;
    // The search needs TakeItems sorted by ID. Inserting at last keeps it so: among non-money IDs
    // 20, 30, 30, 40, a new 30 goes in before the 40.
    const auto [first, last] = std::ranges::equal_range(TakeItems, itemid, {}, &ItemData::ID);
    if (isMoney && first != last) {
        first->Count += count;
        return;
    }
    ItemData item{.ID = itemid, .Count = isMoney ? count : 1};
    if (!isMoney) {
        GameUtil::SetItemOption(item);
    }
    TakeItems.insert(last, std::move(item));
}

void Client::AddStageExp(bool clear) {
    if (CurStageData && CurStageData->Type == GameValue::StageTypeStage) {
        StageExp += (clear ? GameValue::StageExpValue : KillMonster) * CurStageLevel * CurStageData->Exp;
    }
}

void Client::StageEnd(bool clear) {
    // The flag is set only when there is a stage, and lets one call through.
    if (CurStageData && !std::exchange(levelEnded_, true)) {
        StartRoutine(StageEndProc(clear));
    }
}

Routine Client::StageEndProc(bool clear) {
    UIPanels::Stage.Show(false);
    AddStageExp(clear);
    // With a maximum of 1000, 950 already held and 80 earned, 50 is added; at the maximum, 0.
    const int addexp = std::max(std::min(StageExp, GameUtil::GetMaxExp() - GameData.Exp), 0);
    const int level = GameUtil::GetLevel(GameData.Exp + addexp);
    // The copy keeps the reported items equal to those shown, whatever happens to TakeItems during
    // the wait.
    std::vector<ItemData> items = TakeItems;
    UIStageEnd::Show(clear, GameData.Exp, addexp, items);
    co_await WaitSeconds(ReportDelay);

    SetLeaderboard(level, GoogleLeaderboardID_Level);
    if (!Session) {
        co_return;
    }
    GameUtil::ShowWait(true);
    SendStageClear(clear, addexp, std::move(items), [this](const Packet::StageClear::Res& res) {
        GameUtil::ShowWait(false);
        if (res.Succeeded() && res.GameData) {
            GameData = *res.GameData;
            StartGame();
        }
    });
}

} // namespace Valdrenne::Game
