/*
 * Lists the levels of the Race stage and loads the one after the last cleared. The count of
 * cleared levels comes from the client's stage data, and the marks, the reward and the level to
 * enter all follow from it.
 */
#include "game/ui/pages/UIRace.h"

#include "base/Format.h"
#include "common/records/GameValue.h"
#include "game/client/Client.h"
#include "game/rules/GameUtil.h"
#include "game/ui/Widgets.h"
#include "util/ObjectFunc.h"

namespace Valdrenne::Game {
namespace {

int LevelsCleared() {
    return Client::Instance->GetStageData(GameValue::StageIDRace)->Level;
}

} // namespace

void UIRace::Describe(TypeBuilder<UIRace>& type) {
    type.Inherits<LobbyPage>();
    type.Method("OnEnter", &UIRace::OnEnter);
    type.Method("UpdateLevelListItem", &UIRace::UpdateLevelListItem);
}

void UIRace::OnEnter() {
    // The exchange sets DoEnter and returns its old value, so only the first press loads the
    // stage.
    if (!std::exchange(DoEnter, true)) {
        Client::Instance->LoadStage(GameValue::StageIDRace, LevelsCleared() + 1, true);
    }
}

void UIRace::UpdateLevelListItem(UIInfiniteScrollItem* item) {
    // The cast gives null unless Obj holds exactly a TableMap::Row, which is what OnFirstFrame
    // stores.
    const auto* map = item && item->Data ? std::any_cast<TableMap::Row>(&item->Data->Obj) : nullptr;
    if (!map) {
        return;
    }
    const int level = (*map)->Level;
    SceneObject& view = *item->Object();
    GameUtil::SetText(view.FindInTree("Level"), Format(GameUtil::GetString("stagelevel"), level));
    // With 4 levels cleared, levels 1 to 4 show Clear, level 5 shows Select, and the later ones
    // show neither.
    GameUtil::SetActive(view.FindInTree("Select"), level == LevelsCleared() + 1);
    GameUtil::SetActive(view.FindInTree("Clear"), level <= LevelsCleared());
}

void UIRace::OnCreate() {
    LevelList = Util::ObjectFunc::FindComponentInGameObject<ListView>(Object(), "LevelList");
    InfoText = Object()->FindInTree("InfoText");
    RewardItem = Object()->FindInTree("RewardItem");
    Enter = Object()->FindInTree("Enter");
    GameUtil::SetText(InfoText, "");
}

void UIRace::OnFirstFrame() {
    const Tables& tables = Tables::Instance();
    const int cleared = LevelsCleared();
    if (const TableStage::Row race = tables.TableStage.Get(GameValue::StageIDRace)) {
        // With a MapCount of 50, the button still works at 49 cleared and is off at 50. The reward
        // shown is that of the level to be entered, hence the added one.
        GameUtil::SetButtonEnable(Enter, cleared < race->MapCount);
        GameUtil::SetItemIcon(RewardItem, tables.TableReward.Find([cleared](const TableReward::Data& reward) {
            return reward.Type == GameValue::RewardTypeRace && reward.ID == cleared + 1;
        }));
    }
    if (!LevelList) {
        return;
    }
    for (const TableMap::Row& map : tables.TableMap.Datas()) {
        if (map->ID == GameValue::StageIDRace) {
            const auto entry = std::make_shared<UIInfiniteScrollData>();
            entry->Obj = map;
            LevelList->Add(entry);
        }
    }
    LevelList->CenterOn(cleared);
}

void UIRace::OnDisable() {
    // Once a stage is being entered, the usual work of leaving a lobby page is skipped.
    if (!DoEnter) {
        LobbyPage::OnDisable();
    }
}

} // namespace Valdrenne::Game
