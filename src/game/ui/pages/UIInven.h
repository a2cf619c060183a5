#pragma once

#include "game/ui/controls/UIListItem.h"
#include "game/ui/pages/LobbyPage.h"

namespace Valdrenne::Game {

/// The player's items, and selling, upgrading and equipping the selected one.
class UIInven final : public LobbyPage {
public:
    static void Describe(TypeBuilder<UIInven>& type);

    /// 0 for none.
    int SelectItemUID() const { return selectItemUID_; }
    void SetSelectItemUID(int uid);
    ItemData* SelectItem() const;
    void SetSelectItem(const ItemData* item) { SetSelectItemUID(item ? item->UID : 0); }

    void OnItem(SceneObject* row);
    void OnItemSell();
    void OnItemUpgrade();
    void OnItemEquip();

    Ref<SceneObject> ItemInfoIcon;
    Ref<SceneObject> ItemInfoDesc;
    Ref<SceneObject> ItemSell;
    Ref<SceneObject> ItemSellPriceValue;
    Ref<SceneObject> ItemUpgrade;
    Ref<SceneObject> ItemUpgradePriceValue;
    Ref<SceneObject> ItemEquip;
    Ref<SceneObject> ItemList;
    Ref<SceneObject> ItemListItem;

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDisable() override;

    void BuildRows();
    /// Moves the selection on to the next row, or else to the worn weapon.
    void RemoveRow(int uid);
    void Redraw();
    void DrawInfo();
    void DrawRow(const UIListItem& row) const;

    int selectItemUID_ = 0;
};

} // namespace Valdrenne::Game
