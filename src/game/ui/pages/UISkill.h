#pragma once

#include "game/ui/controls/UIListItem.h"
#include "game/ui/pages/LobbyPage.h"

namespace Valdrenne::Game {

/// The skill tree, and unlocking, upgrading and placing the selected skill.
class UISkill final : public LobbyPage {
public:
    static void Describe(TypeBuilder<UISkill>& type);

    static constexpr float SkillTreeGridSize = 70;
    static constexpr float SkillTreePaddingSize = 80;

    /// Where a cell of the tree lies, from its top left corner.
    static Vector2 GetSkillPos(int x, int y);

    void OnSkill(SceneObject* row);
    void OnSkillUnlock();
    void OnSkillUpgrade();
    void OnSkillUse();

    Ref<SceneObject> SkillList;
    Ref<SceneObject> SkillListItem;
    Ref<SceneObject> SkillInfoIcon;
    Ref<SceneObject> SkillInfoDesc;
    Ref<SceneObject> SkillUnlock;
    Ref<SceneObject> SkillUnlockPriceValue;
    Ref<SceneObject> SkillUpgrade;
    Ref<SceneObject> SkillUpgradePriceValue;
    Ref<SceneObject> SkillUse;
    int SelectSkillID = 0; ///< 0 for none.

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDisable() override;

    static void SetSkillUse(Ref<UISkill> page, int id, SlotID slot);
    static void TakePurchase(UISkill* page, int gemsLeft);
    void UpdateUISkill();
    void UpdateSkillList();
    void UpdateSkillListItems();
    void UpdateSkillListItem(const UIListItem& row) const;
    void UpdateSkillTreeRectSize();
};

} // namespace Valdrenne::Game
