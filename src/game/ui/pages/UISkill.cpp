/*
 * Draws the skill tree from the skill table and lets the player unlock, upgrade and assign the
 * selected skill. The table gives each skill's place, parent and prices' limits, while the
 * client's record holds its lock, level and slot. Requests go out with the skill's ID; their
 * answers change the record first and then redraw the page if it still exists. The tree is built
 * once on the first frame, and later changes only refresh its rows and the panel.
 */
#include "game/ui/pages/UISkill.h"

#include "base/Format.h"
#include "common/records/GameValue.h"
#include "engine/ui/AnchoredRect.h"
#include "game/client/Client.h"
#include "game/rules/GameSettings.h"
#include "game/rules/GameUtil.h"
#include "game/sound/UISound.h"
#include "game/ui/Widgets.h"
#include "game/ui/pages/UILobby.h"
#include "game/ui/pages/UISkillUsePopup.h"
#include "util/ObjectFunc.h"

namespace Valdrenne::Game {
namespace {

TableSkill::Row KindOf(int id) {
    return Tables::Instance().TableSkill.Get(id);
}

bool IsParentLocked(const TableSkill::Data& kind) {
    // The parent is looked up in the record only if the table knows it, so a skill without a
    // parent causes no lookup and counts as not held back.
    const SkillData* parent = KindOf(kind.Parent) ? Client::Instance->GetSkill(kind.Parent) : nullptr;
    return parent && parent->Lock != 0;
}

/// The line starts at the skill and lies along +x. A parent is never lower than its child.
void PointAtParent(SceneObject* line, const TableSkill::Data& kind) {
    const TableSkill::Row parent = KindOf(kind.Parent);
    // A skill without a parent hides its line.
    GameUtil::SetActive(line, parent != nullptr);
    if (line && parent) {
        // Positions grow upwards in y, so a parent in a higher row gives a way with positive y.
        // The arc cosine covers 0 to 180 degrees, which is enough because the way never points
        // down. From a child at (2, 3) to a parent at (1, 2) the way goes equally left and up,
        // which gives 135 degrees; a parent straight above gives 90.
        const Vector2 way = UISkill::GetSkillPos(parent->X, parent->Y) - UISkill::GetSkillPos(kind.X, kind.Y);
        // Rounding can push the x of a unit vector just past 1, where acos would give NaN; hence
        // the clamp.
        const float degrees = std::acos(std::clamp(way.Normalized().x, -1.0f, 1.0f)) * Math::RadToDeg;
        line->SetLocalRotation(Quaternion::Euler(0, 0, degrees));
        AnchoredRect& rect = AnchoredRect::Of(*line);
        // Only the length is stretched to reach the parent; the line keeps its thickness.
        rect.SetSize({way.Length(), rect.Size().y});
    }
}

} // namespace

void UISkill::Describe(TypeBuilder<UISkill>& type) {
    type.Inherits<LobbyPage>();
    type.Method("OnSkill", &UISkill::OnSkill);
    type.Method("OnSkillUnlock", &UISkill::OnSkillUnlock);
    type.Method("OnSkillUpgrade", &UISkill::OnSkillUpgrade);
    type.Method("OnSkillUse", &UISkill::OnSkillUse);
}

// Table rows count downwards while y grows upwards, hence the minus signs. With grid size G and
// padding P, cell (0, 0) lies at (P, -P) and cell (2, 1) at (2G + P, -G - P).
Vector2 UISkill::GetSkillPos(int x, int y) {
    return {static_cast<float>(x) * SkillTreeGridSize + SkillTreePaddingSize,
            -static_cast<float>(y) * SkillTreeGridSize - SkillTreePaddingSize};
}

void UISkill::OnSkill(SceneObject* row) {
    const UIListItem* tag = UIListItem::Get(row);
    // Null for a missing tag as well as for a tag without a table row; either way the selection
    // stays.
    if (const auto kind = tag ? tag->ObjAs<TableSkill::Row>() : nullptr) {
        SelectSkillID = kind->ID;
        UpdateUISkill();
        UpdateSkillListItems();
    }
}

void UISkill::OnSkillUnlock() {
    if (SelectSkillID == 0) {
        return;
    }
    Client::Instance->SendSkillUnlock(SelectSkillID,
                                      WaitForAnswer([page = Ref(this), id = SelectSkillID](const auto& res) {
                                          UISound::Play("Unlock");
                                          // Looked up by the captured ID only now, since a pointer
                                          // taken at the press might not outlast the wait. The
                                          // lock must be off before TakePurchase, which redraws
                                          // from the record.
                                          Client::Instance->GetSkill(id)->Lock = 0;
                                          TakePurchase(page, res.Gem);
                                      }));
}

void UISkill::OnSkillUpgrade() {
    if (SelectSkillID == 0) {
        return;
    }
    Client::Instance->SendSkilUpgradel(SelectSkillID,
                                       WaitForAnswer([page = Ref(this), id = SelectSkillID](const auto& res) {
                                           UISound::Play("Upgrade");
                                           // The level is counted up here, before the redraw; only
                                           // the gems left are taken from the answer.
                                           ++Client::Instance->GetSkill(id)->Level;
                                           TakePurchase(page, res.Gem);
                                       }));
}

void UISkill::OnSkillUse() {
    const TableSkill::Row kind = SelectSkillID != 0 ? KindOf(SelectSkillID) : nullptr;
    // A skill bound to the first slot is assigned at once, and one that fits any slot asks the
    // player first. Other values of Slot do nothing.
    if (kind && kind->Slot == TableSkillRow::FirstSlotOnly) {
        SetSkillUse(this, kind->ID, SlotID::Attack1);
    } else if (kind && kind->Slot == TableSkillRow::AnySlot) {
        // The ID is captured, so the choice applies to the skill the popup was opened for. Closing
        // it without choosing sends nothing.
        UISkillUsePopup::Show(TableSkillRow::AnySlot, [page = Ref(this), id = kind->ID](bool chosen, int slot) {
            if (chosen) {
                SetSkillUse(page, id, static_cast<SlotID>(slot));
            }
        });
    }
}

void UISkill::OnCreate() {
    SkillList = Object()->FindInTree("SkillList");
    SkillListItem = Object()->FindInTree("SkillListItem");
    SkillInfoIcon = Object()->FindInTree("SkillInfoIcon");
    SkillInfoDesc = Object()->FindInTree("SkillInfoDesc");
    SkillUnlock = Object()->FindInTree("SkillUnlock");
    SkillUnlockPriceValue = Object()->FindInTree("SkillUnlockPriceValue");
    SkillUpgrade = Object()->FindInTree("SkillUpgrade");
    SkillUpgradePriceValue = Object()->FindInTree("SkillUpgradePriceValue");
    SkillUse = Object()->FindInTree("SkillUse");
    GameUtil::SetActive(SkillListItem, false);
}

void UISkill::OnFirstFrame() {
    // Set before the two updates below, which both read it to fill the panel and mark the row.
    SelectSkillID = GameValue::DefSkillID;
    UpdateUISkill();
    UpdateSkillList();
}

void UISkill::OnDisable() {
    LobbyPage::OnDisable();
    // Brings the lobby's mark for skills up to date, as it may have changed while this page was
    // open.
    UILobby::UpdateData();
}

// Static and given a Ref, because the popup's callback may run after the page has gone. The
// assignment is then still sent and recorded, and only the drawing is left out.
void UISkill::SetSkillUse(Ref<UISkill> page, int id, SlotID slot) {
    Client::Instance->SendSkillUse(id, slot, WaitForAnswer([page](const auto& res) {
                                       UISound::Play("Use");
                                       Client::Instance->MoveSkills(res);
                                       if (page) {
                                           page->UpdateUISkill();
                                           page->UpdateSkillListItems();
                                       }
                                   }));
}

// The page is null when it closed before the answer came. The gems are recorded all the same.
void UISkill::TakePurchase(UISkill* page, int gemsLeft) {
    Client::Instance->SetGem(gemsLeft);
    Client::Instance->UpdateGameValue();
    if (page) {
        page->UpdateUISkill();
        page->UpdateSkillListItems();
    }
}

void UISkill::UpdateUISkill() {
    Client& client = *Client::Instance;
    const TableSkill::Row kind = KindOf(SelectSkillID);
    // Asked first: looking a skill up may add to the record, which moves the others.
    const bool parentLocked = kind && IsParentLocked(*kind);
    // Valid only until another lookup adds a skill, so nothing below may call GetSkill while this
    // pointer is in use.
    const SkillData* skill = client.GetSkill(SelectSkillID);
    if (!skill || !kind) {
        return;
    }
    GameUtil::SetImage(SkillInfoIcon, GameUtil::GetSkillIcon(skill));
    GameUtil::SetText(SkillInfoDesc, GameUtil::GetSkillDesc(skill, kind));

    const bool locked = skill->Lock != 0;
    const int unlockPrice = GameUtil::GetUnlockPrice(*skill);
    // Unlock and upgrade are never shown together, as the lock decides between them. A skill with
    // a price of 0 shows neither.
    GameUtil::SetActive(SkillUnlock, locked && kind->Price > 0);
    // Needs the player's level, enough gems and an unlocked parent. The colour of the price
    // reflects the gems alone, so the price can look affordable while the button is off.
    GameUtil::SetButtonEnable(SkillUnlock,
                              client.Level() >= kind->LockLevel && client.Gem() >= unlockPrice && !parentLocked);
    GameUtil::SetText(SkillUnlockPriceValue, Format("{0:N0}", unlockPrice), PriceColor(client.Gem() >= unlockPrice));

    const int upgradePrice = GameUtil::GetUpgradePrice(*skill);
    GameUtil::SetActive(SkillUpgrade, !locked && kind->Price > 0);
    // The table's Level is the limit: with 5, a skill at 4 can still be upgraded and one at 5
    // cannot.
    GameUtil::SetButtonEnable(SkillUpgrade, client.Gem() >= upgradePrice && skill->Level < kind->Level);
    GameUtil::SetText(SkillUpgradePriceValue, Format("{0:N0}", upgradePrice), PriceColor(client.Gem() >= upgradePrice));

    GameUtil::SetActive(SkillUse, !locked && kind->Slot != 0);
}

void UISkill::UpdateSkillList() {
    if (!SkillList || !SkillListItem) {
        return;
    }
    Util::ObjectFunc::DeactiveAndDestroyAllChild(SkillList);
    // From the bottom up, so that each skill covers the lines that its children draw towards it.
    TableSkill::Rows kinds = Tables::Instance().TableSkill.Values();
    // The sides are swapped for Y and not for ID, so Y falls and ID rises. Skills (Y 2, ID 7), (Y
    // 0, ID 1) and (Y 2, ID 4) come out as 4, 7, 1.
    std::ranges::sort(kinds,
                      [](const auto& a, const auto& b) { return std::tie(b->Y, a->ID) < std::tie(a->Y, b->ID); });
    for (const TableSkill::Row& kind : kinds) {
        SceneObject* row = Util::ObjectFunc::AddChild(SkillList, SkillListItem);
        if (Client::Instance->GetSkill(kind->ID)) {
            AnchoredRect::Of(*row).SetPosition(GetSkillPos(kind->X, kind->Y));
            PointAtParent(row->FindInTree("Line"), *kind);
            // OnSkill and UpdateSkillListItem read this back as a TableSkill::Row, so the type
            // stored here must stay the same as theirs.
            UIListItem::Add(row)->Obj = kind;
        }
    }
    // Runs after the loop because it finds the rows through their tags.
    UpdateSkillListItems();
    UpdateSkillTreeRectSize();
}

void UISkill::UpdateSkillListItems() {
    for (const UIListItem* row : UIListItem::GetList(SkillList)) {
        UpdateSkillListItem(*row);
    }
}

void UISkill::UpdateSkillListItem(const UIListItem& row) const {
    Client& client = *Client::Instance;
    const auto kind = row.ObjAs<TableSkill::Row>();
    // The parent comes before the skill itself here too, so that the pointer fetched next is not
    // followed by another lookup.
    const bool parentLocked = kind && IsParentLocked(*kind);
    const SkillData* skill = kind ? client.GetSkill(kind->ID) : nullptr;
    if (!skill) {
        return;
    }
    SceneObject& view = *row.Object();
    GameUtil::SetSkillIcon(view.FindInTree("SkillIcon"), skill, kind);
    // Without tuning the line keeps the colour it has.
    if (const GameSettings* tuning = client.Tuning.get()) {
        GameUtil::SetColor(view.FindInTree("Line"), parentLocked ? tuning->SkillLineLock : tuning->SkillLineUnlock);
    }
    GameUtil::SetText(view.FindInTree("Level"), skill->Level > 0 ? Format("+{0}", skill->Level) : "");
    GameUtil::SetActive(view.FindInTree("Use"), skill->Slot != SlotID::None);
    // Turns the slot into a number that starts at 1: Attack1 gives 1 and the value after it gives
    // 2.
    GameUtil::SetText(view.FindInTree("UseNum"), static_cast<int>(skill->Slot) - static_cast<int>(SlotID::Attack1) + 1);
    GameUtil::SetActive(view.FindInTree("Select"), skill->ID == SelectSkillID);
    GameUtil::SetActive(view.FindInTree("Lock"), skill->Lock != 0);
    // The needed level is shown only while the player is below it, so a skill can be marked as
    // locked with no level beside it when just the purchase is still to be made.
    GameUtil::SetText(view.FindInTree("LockLevel"),
                      client.Level() < kind->LockLevel ? Format("Lv {0}", kind->LockLevel) : "");
}

void UISkill::UpdateSkillTreeRectSize() {
    // Starting from 0 means that an empty table still gives a valid size, with room for the
    // padding alone.
    int columns = 0;
    int rows = 0;
    for (const TableSkill::Row& kind : Tables::Instance().TableSkill.Datas()) {
        columns = std::max(columns, kind->X);
        rows = std::max(rows, kind->Y);
    }
    const Vector2 corner = GetSkillPos(columns, rows);
    // The corner's y is negative, so subtracting it adds the height. With 3 as the highest column
    // and 2 as the highest row, the corner is (3G + P, -2G - P) and the size (3G + 2P, 2G + 2P),
    // which leaves the padding on all sides.
    AnchoredRect::Of(*SkillList).SetSize({corner.x + SkillTreePaddingSize, SkillTreePaddingSize - corner.y});
}

} // namespace Valdrenne::Game
