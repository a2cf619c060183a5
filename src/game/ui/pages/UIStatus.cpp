/*
 * Shows the hero's level, experience and combat values, and a row for each entry of the status
 * table with a button to put a point into it. Rows are built on the first frame and only redrawn
 * after that. An upgrade or a reset is sent to the server, and the status list in the answer
 * replaces the client's copy. The client's values are then updated and the page is drawn from
 * them, so nothing changes on screen before the server has answered.
 */
#include "game/ui/pages/UIStatus.h"

#include "base/Format.h"
#include "game/client/Client.h"
#include "game/rules/GameUtil.h"
#include "game/sound/UISound.h"
#include "game/ui/Widgets.h"
#include "game/ui/controls/UIListItem.h"
#include "game/ui/pages/UILobby.h"
#include "util/ObjectFunc.h"

namespace Valdrenne::Game {

void UIStatus::Describe(TypeBuilder<UIStatus>& type) {
    type.Inherits<LobbyPage>();
    type.Method("OnUpgradeStatus", &UIStatus::OnUpgradeStatus);
    type.Method("OnStatusReset", &UIStatus::OnStatusReset);
}

void UIStatus::OnUpgradeStatus(SceneObject* button) {
    if (const UIListItem* row = UIListItem::Get(button)) {
        // The ID is the one that BuildRows put on the row. The page is captured as a Ref because
        // it may be gone by the time the answer comes.
        Client::Instance->SendLevelUpgrade(
            row->ID, WaitForAnswer([page = Ref(this)](const auto& res) { TakeStatus(page, *res.Status); }));
    }
}

void UIStatus::OnStatusReset() {
    Client::Instance->SendResetLevelUpgrade(WaitForAnswer([page = Ref(this)](const auto& res) {
        // Comes before TakeStatus, which redraws the reset button and its price from the gem
        // balance and would otherwise use the old one.
        Client::Instance->SetGem(res.Gem);
        TakeStatus(page, *res.Status);
    }));
}

void UIStatus::OnCreate() {
    LevelValue = Object()->FindInTree("LevelValue");
    ExpValue = Object()->FindInTree("ExpValue");
    ExpSlide = Object()->FindInTree("ExpSlide");
    HPValue = Object()->FindInTree("HPValue");
    StaminaValue = Object()->FindInTree("StaminaValue");
    AttackValue = Object()->FindInTree("AttackValue");
    DefenseValue = Object()->FindInTree("DefenseValue");
    MoveValue = Object()->FindInTree("MoveValue");
    StatusPointsValue = Object()->FindInTree("StatusPointsValue");
    StatusList = Object()->FindInTree("StatusList");
    StatusListItem = Object()->FindInTree("StatusListItem");
    StatusReset = Object()->FindInTree("StatusReset");
    StatusResetPriceValue = Object()->FindInTree("StatusResetPriceValue");
    GameUtil::SetActive(StatusListItem, false);
}

void UIStatus::OnFirstFrame() {
    DrawValues();
    BuildRows();
}

void UIStatus::OnDisable() {
    LobbyPage::OnDisable();
    UILobby::UpdateData();
}

void UIStatus::TakeStatus(UIStatus* page, const std::vector<StatusData>& status) {
    Client& client = *Client::Instance;
    // The new list is stored first, then the client's values and points are updated, and the page
    // is drawn last because it reads all of these. The first steps run even when the page has
    // gone.
    client.GameData.Status = status;
    UISound::Play("Upgrade");
    client.UpdateGameValue();
    client.UpdateStatusPoints();
    if (page) {
        page->DrawValues();
        page->DrawRows();
    }
}

void UIStatus::BuildRows() {
    if (!StatusList || !StatusListItem) {
        return;
    }
    Util::ObjectFunc::DeactiveAndDestroyAllChild(StatusList);
    for (const TableStatus::Row& status : Tables::Instance().TableStatus.Datas()) {
        UIListItem* row = UIListItem::Add(Util::ObjectFunc::AddChild(StatusList, StatusListItem));
        // The ID goes out with an upgrade request, while the table row in Obj gives DrawRows the
        // name and the highest level.
        row->ID = status->ID;
        row->Obj = status;
    }
    DrawRows();
}

void UIStatus::DrawValues() {
    Client& client = *Client::Instance;
    GameUtil::SetText(LevelValue, client.Level());
    // With 30 of 100 points this shows "30/100". When ExpNext is 0 there is no total to show, so a
    // word takes the place of the fraction.
    GameUtil::SetText(ExpValue, client.ExpNext() > 0 ? Format("{0}/{1}", client.Exp(), client.ExpNext())
                                                     : GameUtil::GetString("max", "Max"));
    GameUtil::SetSliderValue(ExpSlide, client.ExpSlider());
    GameUtil::SetText(StatusPointsValue, client.StatusPoint());

    const ActorStatus hero = client.GetHeroActorStatus();
    GameUtil::SetText(HPValue, Format("{0:N0}", hero.HP));
    GameUtil::SetText(StaminaValue, Format("{0:N0}", hero.Stamina));
    GameUtil::SetText(AttackValue, Format("{0:N0}", hero.Attack));
    GameUtil::SetText(DefenseValue, Format("{0:N0}", hero.Defense));
    GameUtil::SetText(MoveValue, Format("{0:N0}", hero.Move));

    const int price = GameUtil::GetConstValueInt("StatusResetPrice");
    // A balance equal to the price is enough: at a price of 50, 50 gems enable the button and 49
    // do not. The price text takes its colour from the same test.
    GameUtil::SetButtonEnable(StatusReset, client.Gem() >= price);
    GameUtil::SetText(StatusResetPriceValue, price, PriceColor(client.Gem() >= price));
}

void UIStatus::DrawRows() {
    Client& client = *Client::Instance;
    for (const UIListItem* row : UIListItem::GetList(StatusList)) {
        const auto status = row->ObjAs<TableStatus::Row>();
        const StatusData* invested = status ? client.GetStatus(status->ID) : nullptr;
        // A row whose status the client holds no data for keeps the template's content.
        if (invested) {
            GameUtil::SetText(row->Object()->FindInTree("Name"), GameUtil::GetString(status->Name));
            GameUtil::SetText(row->Object()->FindInTree("Level"), invested->Level);
            GameUtil::SetButtonEnable(row->Object()->FindInTree("Upgrade"),
                                      invested->Level < status->Level && client.StatusPoint() > 0);
        }
    }
}

} // namespace Valdrenne::Game
