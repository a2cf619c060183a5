/*
 * Runs the end of a stage as a timed sequence: the verdict alone, then the result with its rewards
 * and a running experience count, and last the menu. Show opens the panel and hands over the
 * outcome, which ResultProc reads once the first frame starts it. CountUpProc drives the count by
 * calling ShowExp with a growing share of AddExp, and ShowExp works out the display from that
 * number alone. OnOK leaves for the lobby.
 */
#include "game/ui/stage/UIStageEnd.h"

#include "base/math/Scalar.h"
#include "engine/scene/GameTime.h"
#include "game/client/Client.h"
#include "game/rules/GameUtil.h"
#include "game/sound/GameSound.h"
#include "game/ui/UIPanels.h"
#include "game/ui/Widgets.h"

namespace Valdrenne::Game {

namespace {

constexpr float VerdictSeconds = 3;
constexpr float SecondsBeforeMenu = 1;
/// The count only approaches its end, so it jumps there from this share.
constexpr float CountedEnough = 0.98f;

} // namespace

void UIStageEnd::Describe(TypeBuilder<UIStageEnd>& type) {
    type.Field("ExpTimeSpeed", &UIStageEnd::ExpTimeSpeed);
    type.Method("OnOK", &UIStageEnd::OnOK);
}

void UIStageEnd::Show(bool clear, int exp, int addexp, std::vector<ItemData> rewards) {
    UIPanels::StageEnd.Show(true);
    if (auto* screen = UIPanels::StageEnd.GetComponent<UIStageEnd>()) {
        screen->Clear = clear;
        screen->Exp = exp;
        screen->AddExp = addexp;
        screen->Rewards = std::move(rewards);
    }
}

void UIStageEnd::OnOK() {
    Client* client = Client::Instance;
    // The exchange lets only the first press through, so a double tap does not load the lobby
    // twice. The client is tested first, so a press without one does not use up that chance.
    if (client && !std::exchange(GoLobby, true)) {
        client->LoadLobby(true);
        client->ShowReviewPopup();
    }
}

void UIStageEnd::OnCreate() {
    GameClear = Object()->FindInTree("GameClear");
    GameOver = Object()->FindInTree("GameOver");
    Result = Object()->FindInTree("Result");
    ExpValue = Object()->FindInTree("ExpValue");
    LevelValue = Object()->FindInTree("LevelValue");
    LevelExpSlide = Object()->FindInTree("LevelExpSlide");
    RewardList = Object()->FindInTree("RewardList");
    RewardListItem = Object()->FindInTree("RewardListItem");
    Menu = Object()->FindInTree("Menu");
    GameUtil::SetActive(RewardListItem, false);
}

Routine UIStageEnd::ResultProc() {
    ShowVerdict();
    co_await WaitSeconds(VerdictSeconds);

    GameUtil::SetActive(GameClear, false);
    GameUtil::SetActive(GameOver, false);
    GameUtil::SetActive(Result, true);
    // CountUpProc waits a frame before its first step, so the starting state has to be drawn here.
    ShowExp(0);
    ShowRewards();
    GameSound::Instance().Result();
    co_await CountUpProc();

    co_await WaitSeconds(SecondsBeforeMenu);
    GameUtil::SetActive(Menu, true);
}

Routine UIStageEnd::CountUpProc() {
    // With nothing to add the count starts at its end, and the loop makes a single pass.
    float progress = AddExp > 0 ? 0.0f : 1.0f;
    do {
        co_await NextFrame();
        // Each step covers a share of what remains, so the count slows towards its end. At speed 1
        // and frames of 0.1 seconds progress goes 0, 0.1, 0.19, which for an AddExp of 50 shows 5
        // and then 9. The clamp keeps a long frame from overshooting 1.
        progress += (1 - progress) * Math::Clamp01(ExpTimeSpeed * GameTime::Delta());
        ShowExp(static_cast<int>(progress * static_cast<float>(AddExp)));
    } while (progress < CountedEnough);
    ShowExp(AddExp);
}

void UIStageEnd::ShowVerdict() const {
    GameUtil::SetActive(GameClear, Clear);
    GameUtil::SetActive(GameOver, !Clear);
    GameUtil::SetActive(Result, false);
    GameUtil::SetActive(Menu, false);
    if (Clear) {
        GameSound::Instance().StageClear();
    } else {
        GameSound::Instance().GameOver();
    }
}

void UIStageEnd::ShowRewards() const {
    if (!RewardList) {
        return;
    }
    Util::ObjectFunc::DeactiveAndDestroyAllChild(RewardList);
    for (const ItemData& item : Rewards) {
        GameUtil::SetItemIcon(Util::ObjectFunc::AddChild(RewardList, RewardListItem), &item);
    }
}

void UIStageEnd::ShowExp(int counted) const {
    const int exp = Exp + counted;
    // The level follows from the running total, so the hero can rise several levels during one
    // count.
    const int level = GameUtil::GetLevel(exp);
    const auto gained = static_cast<float>(exp - GameUtil::GetExpTotal(level));
    const auto needed = static_cast<float>(GameUtil::GetExpNext(level));
    GameUtil::SetText(ExpValue, AddExp - counted);
    GameUtil::SetText(LevelValue, level);
    // If the level began at 100, the next needs 50 and the total is 120, the bar stands at 20 / 50
    // = 0.4. A level that needs nothing more shows a full bar and avoids a division by zero.
    GameUtil::SetSliderValue(LevelExpSlide, needed > 0 ? gained / needed : 1.0f);
}

} // namespace Valdrenne::Game
