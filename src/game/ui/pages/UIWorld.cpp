/*
 * Lets the player turn through stage cards and enter the selected stage. The first frame restores
 * the saved selection, builds the cards and then turns the pager to it. A press on a card only
 * turns the pager; the selection changes in OnSelectStage, which saves it and redraws the name,
 * the Enter button and the cards. Entering starts on the first floor, or offers a later one to a
 * player who has cleared enough.
 */
#include "game/ui/pages/UIWorld.h"

#include "base/Format.h"
#include "common/records/GameValue.h"
#include "game/client/Client.h"
#include "game/rules/GameUtil.h"
#include "game/sound/UISound.h"
#include "game/ui/GamePage.h"
#include "game/ui/UIMessageBox.h"
#include "game/ui/Widgets.h"
#include "game/ui/controls/UIListItem.h"
#include "game/ui/controls/UIString.h"
#include "util/DeferredCalls.h"
#include "util/ObjectFunc.h"

namespace Valdrenne::Game {

using namespace Util::ObjectFunc;

namespace {

/// A player who has cleared the floors before this one may start on it.
constexpr int ShortcutLevel = 5;

const TableStage& Stages() {
    return Tables::Instance().TableStage;
}

// Decides both the look of a card and the state of the Enter button, so the two agree. A stage of
// level 10 admits a player of level 10 but not one of level 9.
bool CanEnter(const TableStage::Data& stage) {
    return stage.Open != 0 && Client::Instance->Level() >= stage.Level;
}

/// One mark for each floor, lit for those that are cleared.
void FillFloors(SceneObject& card, const TableStage::Data& stage) {
    SceneObject* mark = card.FindInTree("MapItem");
    SceneObject* marks = card.FindInTree("MapList");
    if (!mark || !marks) {
        return;
    }
    mark->SetActive(false);
    // A card is filled again after each change of selection, so the old marks must go first or
    // they would pile up.
    DestroyImmediateAllChild(marks);
    const int cleared = Client::Instance->GetStageData(stage.ID)->Level;
    for (int floor = 0; floor < stage.MapCount; ++floor) {
        // Floors count from 0 here: with 2 cleared out of 5, marks 0 and 1 are lit and 2 to 4 are
        // not.
        GameUtil::SetActive(AddChild(marks, mark)->FindInTree("On"), floor < cleared);
    }
}

void FillCard(SceneObject& card, const TableStage::Data& stage) {
    const bool isOpen = stage.Open != 0;
    const bool canEnter = CanEnter(stage);
    GameUtil::SetColor(card.FindInTree("Image"), canEnter ? Color::White : Color::Black);
    // A card is in one of three states. A stage that is not open shows NotOpen, an open one above
    // the player's level shows the lock, and one that can be entered shows its map. The first two
    // also black out the image.
    GameUtil::SetActive(card.FindInTree("Lock"), isOpen && !canEnter);
    GameUtil::SetText(card.FindInTree("LockLevel"), Format("Level {0}", stage.Level));
    GameUtil::SetActive(card.FindInTree("NotOpen"), !isOpen);
    GameUtil::SetActive(card.FindInTree("Map"), canEnter);
    FillFloors(card, stage);
}

} // namespace

void UIWorld::Describe(TypeBuilder<UIWorld>& type) {
    type.Method("OnStage", &UIWorld::OnStage);
    type.Method("OnSelectStage", &UIWorld::OnSelectStage);
    type.Method("OnEnter", &UIWorld::OnEnter);
    type.Method("OnClose", &UIWorld::OnClose);
}

void UIWorld::OnCreate() {
    StageName = Object()->FindInTree("StageName");
    StageList = Object()->FindInTree("StageList");
    StageListItem = Object()->FindInTree("StageListItem");
    GameUtil::SetActive(StageListItem, false);
    StageListSelect = GetComponentInParentGameObject<PagedView>(StageList);
    Enter = Object()->FindInTree("Enter");
}

void UIWorld::OnFirstFrame() {
    SelectStageID = Client::Instance->Settings.SelectStageID;
    // The saved ID may not match a row of the table, in which case the first stage is taken.
    if (!Stages().Get(SelectStageID)) {
        SelectStageID = GameValue::StageIDFirst;
    }
    UpdateUI();
    UpdateStageList();
    // Turning the pager waits until the frame after the cards are made. The page may close in
    // between, hence the Ref and the test.
    Util::CallNextFrame::Call([self = Ref(this)] {
        if (self) {
            self->SetSelectStage(self->SelectStageID);
        }
    });
}

void UIWorld::UpdateUI() {
    if (const TableStage::Row stage = Stages().Get(SelectStageID)) {
        // By its key, since the language page opens over this one.
        UIString::SetText(StageName, stage->Name);
        GameUtil::SetButtonEnable(Enter, CanEnter(*stage));
    }
}

void UIWorld::UpdateStageList() {
    if (!StageList || !StageListItem) {
        return;
    }
    // The old cards must be out of the list before new ones go in, since a card's place in it
    // serves as its page number.
    DestroyImmediateAllChild(StageList);
    for (const TableStage::Row& stage : Stages().Datas()) {
        if (stage->Type == GameValue::StageTypeStage) {
            SceneObject* card = AddChild(StageList, StageListItem);
            // The image is set once, here. FillCard changes only its colour, so a redraw loads
            // nothing.
            GameUtil::SetImage(card->FindInTree("Image"), Client::LoadAsset<Texture>("Image/Map", stage->Image));
            UIListItem::Add(card)->Obj = stage;
        }
    }
    UpdateStageListItems();
}

void UIWorld::UpdateStageListItems() {
    for (const UIListItem* tag : UIListItem::GetList(StageList)) {
        if (const auto stage = tag->ObjAs<TableStage::Row>()) {
            FillCard(*tag->Object(), *stage);
        }
    }
}

void UIWorld::SetSelectStage(int id) {
    const TableStage::Rows& rows = Stages().Datas();
    if (StageListSelect) {
        // The page number is the row's position, not its ID: if the rows had IDs 11, 12 and 13, ID
        // 12 would give page 1.
        StageListSelect->GoToPage(static_cast<int>(std::ranges::find(rows, id, &TableStage::Data::ID) - rows.begin()));
    }
}

void UIWorld::OnStage(SceneObject* obj) {
    const UIListItem* tag = UIListItem::Get(obj);
    if (const auto stage = tag ? tag->ObjAs<TableStage::Row>() : nullptr) {
        SetSelectStage(stage->ID);
    }
}

void UIWorld::OnSelectStage(int cen, int /*sel*/) {
    // `cen` is used as an index into the table rows below, so a value outside them is dropped and
    // the selection stays as it was.
    if (cen < 0 || cen >= Stages().Count()) {
        return;
    }
    SelectStageID = Stages().Datas()[cen]->ID;
    // Saved at each change, so that OnFirstFrame can return to this stage the next time the page
    // opens.
    Client::Instance->Settings.SelectStageID = SelectStageID;
    Client::Instance->SaveSettings();
    UISound::Play("click");
    UpdateUI();
    UpdateStageListItems();
}

void UIWorld::OnEnter() {
    if (DoEnter) {
        return;
    }
    // Level is the number of floors cleared. With 3 cleared the stage starts on floor 1 without a
    // question; with 4 the player is asked whether to start on floor 5.
    if (Client::Instance->GetStageData(SelectStageID)->Level < ShortcutLevel - 1) {
        EnterStage(1);
        return;
    }
    UIMessageBox::Show(UIMessageBox::ShowType::YesNo, GameUtil::GetString("enterstage5"),
                       [self = Ref(this), id = SelectStageID](UIMessageBox::RetType answer) {
                           if (self && !self->DoEnter) {
                               // The pager may have settled on another stage since the question was put.
                               self->SelectStageID = id;
                               // Answering no still enters the stage, but from floor 1.
                               self->EnterStage(answer == UIMessageBox::RetType::Yes ? ShortcutLevel : 1);
                           }
                       });
}

void UIWorld::EnterStage(int level) {
    // Set before the load begins, so that another press, or an answer to an open question, cannot
    // start a second one.
    DoEnter = true;
    Client::Instance->LoadStage(SelectStageID, level, true);
}

void UIWorld::OnClose() {
    GamePage::Instance().BackPage();
}

} // namespace Valdrenne::Game
