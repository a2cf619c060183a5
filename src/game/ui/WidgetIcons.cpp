/*
 * Fills item and skill icons from table rows, and puts models under an anchor for a view camera.
 * The item overloads narrow down: a reward becomes an item, an item finds its row by id, and the
 * row supplies the picture, grade and name. The form with just an icon clears it, and the other
 * item forms run it first or fall back on it, so a reused icon keeps nothing from its last item.
 */
#include "game/ui/Widgets.h"

#include "base/Format.h"
#include "common/records/GameValue.h"
#include "engine/render/Texture.h"
#include "game/client/Client.h"
#include "game/rules/GameUtil.h"
#include "util/ObjectFunc.h"

namespace Valdrenne::Game::GameUtil {

using namespace Util::ObjectFunc;

namespace {

void SetLevelText(SceneObject* icon, int level) {
    // Level 3 reads "+3"; 0 or less empties the text.
    SetText(FindGameObjectInGameObject(icon, "Level"), level > 0 ? Format("+{0}", level) : "");
}

} // namespace

// A null row gives a null texture, which `SetImage` turns into a disabled image.
std::shared_ptr<Texture> GetItemIcon(const TableItem::Row& row) {
    return row ? Client::LoadAsset<Texture>("Icon/Item", row->Icon) : nullptr;
}

std::shared_ptr<Texture> GetSkillIcon(const TableSkill::Row& row) {
    return row ? Client::LoadAsset<Texture>("Icon/Skill", row->Icon) : nullptr;
}

std::shared_ptr<Texture> GetSkillIcon(const SkillData* skill) {
    return skill ? GetSkillIcon(Tables::Instance().TableSkill.Get(skill->ID)) : nullptr;
}

std::string GetItemNameString(int id) {
    const TableItem::Row row = Tables::Instance().TableItem.Get(id);
    return row ? GetString(row->Name) : "";
}

void SetItemIcon(SceneObject* icon) {
    SetActive(FindGameObjectInGameObject(icon, "Grade"), false);
    SetImage(FindGameObjectInGameObject(icon, "Icon"), nullptr);
    for (const std::string_view label : {"Name", "Level", "Count"}) {
        SetText(FindGameObjectInGameObject(icon, label), "");
    }
}

void SetItemIcon(SceneObject* icon, const TableItem::Row& row) {
    // Clearing comes first, so a null row leaves an empty icon.
    SetItemIcon(icon);
    if (row) {
        SceneObject* grade = FindGameObjectInGameObject(icon, "Grade");
        SetActive(grade, true);
        SetSelectorValue(grade, row->Grade);
        SetImage(FindGameObjectInGameObject(icon, "Icon"), GetItemIcon(row));
        SetText(FindGameObjectInGameObject(icon, "Name"), GetString(row->Name));
    }
}

void SetItemIcon(SceneObject* icon, const ItemData* item, const TableItem::Row& row) {
    if (!item || !row) {
        SetItemIcon(icon);
        return;
    }
    SetItemIcon(icon, row);
    SetLevelText(icon, item->Level);
    if (row->Stack == 1) {
        SetText(FindGameObjectInGameObject(icon, "Count"), item->Count);
    }
}

void SetItemIcon(SceneObject* icon, const ItemData* item) {
    SetItemIcon(icon, item, item ? Tables::Instance().TableItem.Get(item->ID) : nullptr);
}

void SetItemIcon(SceneObject* icon, const TableReward::Row& reward) {
    if (!reward || (reward->Reward != RewardType::Gold && reward->Reward != RewardType::Gem)) {
        SetItemIcon(icon);
        return;
    }
    // Gold and gems have item ids of their own, so a temporary item lets the reward share the item
    // path. It lives until this call returns.
    ItemData money;
    money.ID = reward->Reward == RewardType::Gold ? GameValue::ItemIDGold : GameValue::ItemIDGem;
    money.Count = reward->Value;
    SetItemIcon(icon, &money);
}

void SetSkillIcon(SceneObject* icon, const SkillData* skill, const TableSkill::Row& row) {
    // Without a skill or a row the icon is left as it was, not cleared as an item icon would be.
    if (skill && row) {
        SetImage(FindGameObjectInGameObject(icon, "Icon"), GetSkillIcon(row));
        SetLevelText(icon, 0);
    }
}

void SetSkillIcon(SceneObject* icon, const SkillData* skill) {
    if (const TableSkill::Row row = skill ? Tables::Instance().TableSkill.Get(skill->ID) : nullptr) {
        SetSkillIcon(icon, skill, row);
        // Must follow the call above, which empties the level.
        SetLevelText(icon, skill->Level);
    }
}

void SetCameraRender(SceneObject* anchor, SceneObject* model) {
    // Runs before the check, so a null `model` just empties the anchor. A model already under this
    // anchor would go with the other children.
    DeactiveAndDestroyAllChild(anchor);
    if (anchor && model) {
        model->SetParent(anchor, Keep::Local);
        model->SetLocalPosition(Vector3::Zero);
        model->SetLocalRotation({});
        SetLayerAllChildren(model, Layer::RenderView);
    }
}

void SetCameraRender(SceneObject* anchor, const ItemData* item) {
    const TableItem::Row row = anchor && item ? Tables::Instance().TableItem.Get(item->ID) : nullptr;
    // The anchor's children are replaced only once a template is at hand.
    if (const auto model = row ? Client::LoadAsset<Template>("Item", row->Model) : nullptr) {
        SetCameraRender(anchor, Instantiate(model));
    }
}

} // namespace Valdrenne::Game::GameUtil
