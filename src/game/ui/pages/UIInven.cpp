/*
 * Shows the items in the client's record as rows, with a panel for the selected one and buttons
 * that sell, upgrade or equip it. The selection is a UID, and items are looked up afresh from it
 * whenever they are needed. Each button sends a request; its answer first changes the client's
 * record and then, if the page still exists, the page, which redraws from that record. On the
 * first frame the rows are built before the selection is set, because setting it redraws them.
 */
#include "game/ui/pages/UIInven.h"

#include "base/Format.h"
#include "game/client/Client.h"
#include "game/rules/GameUtil.h"
#include "game/sound/UISound.h"
#include "game/ui/Widgets.h"
#include "game/ui/pages/UILobby.h"
#include "util/ObjectFunc.h"

namespace Valdrenne::Game {
namespace {

// Null both for a null item and for an ID without a table row, so a caller that gets a row back
// may also dereference the item.
TableItem::Row KindOf(const ItemData* item) {
    return item ? Tables::Instance().TableItem.Get(item->ID) : nullptr;
}

// What each answer changes in the player's record, which must happen whether or not the page is still open.

void RecordSale(int uid, const Packet::ItemSell::Res& res) {
    Client& client = *Client::Instance;
    // Erasing shifts the later items down in the vector, so an ItemData pointer taken before this
    // call must not be used after it.
    std::erase_if(client.GameData.Items, [uid](const ItemData& item) { return item.UID == uid; });
    client.SetGold(res.Gold);
}

void RecordUpgrade(int uid, const Packet::ItemUpgrade::Res& res) {
    Client& client = *Client::Instance;
    // Looked up by UID when the answer comes, as the record may have changed since the request.
    // The level is counted up here; from the answer only the gold is taken.
    if (ItemData* item = client.GetItem(uid)) {
        ++item->Level;
    }
    client.SetGold(res.Gold);
    client.UpdateGameValue();
}

/// The answer names up to two items, each with its new slot.
void RecordEquip(const Packet::ItemEquip::Res& res) {
    // A UID that finds no item is skipped. With (7, Weapon) and (3, None), item 7 goes into the
    // weapon slot and item 3 becomes unworn.
    for (const auto& [uid, slot] : {std::pair(res.ItemA, res.SlotA), std::pair(res.ItemB, res.SlotB)}) {
        if (ItemData* item = Client::Instance->GetItem(uid)) {
            item->Slot = slot;
        }
    }
}

} // namespace

void UIInven::Describe(TypeBuilder<UIInven>& type) {
    type.Inherits<LobbyPage>();
    type.Method("OnItem", &UIInven::OnItem);
    type.Method("OnItemSell", &UIInven::OnItemSell);
    type.Method("OnItemUpgrade", &UIInven::OnItemUpgrade);
    type.Method("OnItemEquip", &UIInven::OnItemEquip);
}

// Redraws every row and not just the chosen one, since the row that was selected before has to
// lose its mark as well.
void UIInven::SetSelectItemUID(int uid) {
    selectItemUID_ = uid;
    Redraw();
}

// Null when the selection is 0 or the item has left the record. Use the pointer at once: sorting
// or erasing Items makes it point at another item or at nothing.
ItemData* UIInven::SelectItem() const {
    return Client::Instance->GetItem(selectItemUID_);
}

void UIInven::OnItem(SceneObject* row) {
    // The tag's ID is the item's UID, put there by BuildRows, and not the ID of its kind in the
    // table.
    if (const UIListItem* tag = UIListItem::Get(row)) {
        SetSelectItemUID(tag->ID);
    }
}

void UIInven::OnItemSell() {
    Client::Instance->SendItemSell(
        selectItemUID_, WaitForAnswer([page = Ref(this), uid = selectItemUID_](const Packet::ItemSell::Res& res) {
            // The UID is the one captured at the press, as the selection may have moved while
            // waiting. The item leaves the record before RemoveRow redraws, so a row still listed
            // for it finds no item and is passed over.
            RecordSale(uid, res);
            // The row goes, and the selection moves on, before the new gold is announced.
            if (page) {
                page->RemoveRow(uid);
            }
            Client::Instance->UpdateGameValue();
            UISound::Play("Sell");
        }));
}

void UIInven::OnItemUpgrade() {
    if (selectItemUID_ == 0) {
        return;
    }
    Client::Instance->SendItemUpgrade(
        selectItemUID_, WaitForAnswer([page = Ref(this), uid = selectItemUID_](const Packet::ItemUpgrade::Res& res) {
            // The record changes first, since Redraw reads the new level and gold from it. The
            // page may be gone by now, which is why only the redraw depends on it.
            RecordUpgrade(uid, res);
            UISound::Play("Upgrade");
            if (page) {
                page->Redraw();
            }
        }));
}

void UIInven::OnItemEquip() {
    if (selectItemUID_ == 0) {
        return;
    }
    // No UID is captured for the answer, because the answer itself names the items whose slots
    // change.
    Client::Instance->SendItemEquip(selectItemUID_,
                                    WaitForAnswer([page = Ref(this)](const Packet::ItemEquip::Res& res) {
                                        RecordEquip(res);
                                        UISound::Play("Equip");
                                        if (page) {
                                            page->Redraw();
                                        }
                                    }));
}

void UIInven::OnCreate() {
    ItemInfoIcon = Object()->FindInTree("ItemInfoIcon");
    ItemInfoDesc = Object()->FindInTree("ItemInfoDesc");
    ItemSell = Object()->FindInTree("ItemSell");
    ItemSellPriceValue = Object()->FindInTree("ItemSellPriceValue");
    ItemUpgrade = Object()->FindInTree("ItemUpgrade");
    ItemUpgradePriceValue = Object()->FindInTree("ItemUpgradePriceValue");
    ItemEquip = Object()->FindInTree("ItemEquip");
    ItemList = Object()->FindInTree("ItemList");
    ItemListItem = Object()->FindInTree("ItemListItem");
    // This object is the pattern that BuildRows copies for each item, so it stays hidden itself.
    GameUtil::SetActive(ItemListItem, false);
}

void UIInven::OnFirstFrame() {
    BuildRows();
    // With no weapon worn this selects 0, and no row is marked.
    SetSelectItem(Client::Instance->GetSlotItem(SlotID::Weapon));
}

void UIInven::OnDisable() {
    // The marks for new items last as long as the page is open and are cleared on leaving. That
    // has to come before UILobby::UpdateData, which reads the same state to show or hide the
    // lobby's mark.
    if (Client::Instance && Client::Instance->GetInvenNew()) {
        Client::Instance->ClearItemNew();
    }
    LobbyPage::OnDisable();
    UILobby::UpdateData();
}

void UIInven::BuildRows() {
    if (!ItemList || !ItemListItem) {
        return;
    }
    Util::ObjectFunc::DeactiveAndDestroyAllChild(ItemList);
    std::vector<ItemData>& items = Client::Instance->GameData.Items;
    // Sorts the client's own vector in place, by ID, then level, then UID from high to low, as the
    // UIDs are swapped between the two sides. Items (ID 5, level 1, UID 10), (5, 1, 12) and (5, 2,
    // 3) end up with the UIDs in the order 12, 10, 3.
    std::ranges::sort(items, [](const ItemData& a, const ItemData& b) {
        return std::tie(a.ID, a.Level, b.UID) < std::tie(b.ID, b.Level, a.UID);
    });
    for (const ItemData& item : items) {
        // The row keeps the UID and no pointer, so it stays valid when the vector is sorted or
        // shrinks.
        UIListItem::Add(Util::ObjectFunc::AddChild(ItemList, ItemListItem))->ID = item.UID;
    }
}

void UIInven::RemoveRow(int uid) {
    // With rows for 4, 7 and 9, removing 7 selects 9, and removing 9 selects the worn weapon. A
    // UID without a row changes nothing, not even the selection.
    const std::vector<UIListItem*> rows = UIListItem::GetList(ItemList);
    auto row = std::ranges::find(rows, uid, &UIListItem::ID);
    if (row == rows.end()) {
        return;
    }
    Destroy((*row)->Object());
    if (++row != rows.end()) {
        SetSelectItemUID((*row)->ID);
    } else {
        SetSelectItem(Client::Instance->GetSlotItem(SlotID::Weapon));
    }
}

void UIInven::Redraw() {
    DrawInfo();
    for (const UIListItem* row : UIListItem::GetList(ItemList)) {
        DrawRow(*row);
    }
}

void UIInven::DrawInfo() {
    const Client& client = *Client::Instance;
    const ItemData* item = SelectItem();
    const TableItem::Row kind = KindOf(item);
    // With nothing selected the panel is left as it stands.
    if (!kind) {
        return;
    }
    // A worn item can be neither sold nor equipped again; it can still be upgraded.
    const bool worn = item->Slot != SlotID::None;
    const bool unlocked = client.Level() >= kind->LockLevel;
    GameUtil::SetItemIcon(ItemInfoIcon, item, kind);
    GameUtil::SetText(ItemInfoDesc, GameUtil::GetItemDesc(item, kind));

    GameUtil::SetButtonEnable(ItemSell, !worn);
    GameUtil::SetText(ItemSellPriceValue, Format("{0:N0}", GameUtil::GetSellPrice(*item)));

    const int price = GameUtil::GetUpgradePrice(*item);
    GameUtil::SetActive(ItemUpgrade, kind->Level > 0);
    // The table's Level is the highest an item can reach: with 10, an item at 9 can go up once
    // more and one at 10 cannot. A kind with 0 has no upgrade button at all.
    GameUtil::SetButtonEnable(ItemUpgrade, client.Gold() >= price && item->Level < kind->Level && unlocked);
    GameUtil::SetText(ItemUpgradePriceValue, Format("{0:N0}", price), PriceColor(client.Gold() >= price));

    // Relies on the order of ItemType: each value from Weapon to Boots counts as something to
    // wear, so a new type placed between them would get the button too.
    GameUtil::SetActive(ItemEquip, kind->Type >= ItemType::Weapon && kind->Type <= ItemType::Boots);
    GameUtil::SetButtonEnable(ItemEquip, !worn && unlocked);
}

void UIInven::DrawRow(const UIListItem& row) const {
    const ItemData* item = Client::Instance->GetItem(row.ID);
    const TableItem::Row kind = KindOf(item);
    // Passes over a row whose item is no longer in the record, as after a sale.
    if (!kind) {
        return;
    }
    SceneObject& view = *row.Object();
    GameUtil::SetItemIcon(view.FindInTree("ItemIcon"), item, kind);
    GameUtil::SetActive(view.FindInTree("Equip"), item->Slot != SlotID::None);
    GameUtil::SetActive(view.FindInTree("Lock"), Client::Instance->Level() < kind->LockLevel);
    GameUtil::SetText(view.FindInTree("LockLevel"), Format("Lv {0}", kind->LockLevel));
    GameUtil::SetActive(view.FindInTree("New"), item->New != 0);
    GameUtil::SetActive(view.FindInTree("Select"), item->UID == selectItemUID_);
}

} // namespace Valdrenne::Game
