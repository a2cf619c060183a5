/*
 * Makes pickups and hands their contents to GamePlay when they are taken. Both forms of Drop
 * settle the kind and value and go through MakePickup, which copies the matching template, fills
 * in its fields and passes the range to its flight.
 */
#include "game/stage/DropItem.h"

#include "base/Format.h"
#include "game/client/Client.h"
#include "game/rules/GameUtil.h"
#include "game/stage/Dropable.h"
#include "game/stage/GamePlay.h"
#include "game/ui/Widgets.h"

namespace Valdrenne::Game {

namespace {

/// Empty for a kind that has no pickup.
std::string TemplateName(RewardType type, int value) {
    switch (type) {
    // The value is part of the name, so each size of potion needs its own template: a value of 2
    // asks for "DropHp2".
    case RewardType::Hp: return Format("DropHp{0}", value);
    case RewardType::Gold: return "DropGold";
    case RewardType::Gem: return "DropGem";
    case RewardType::Item: return "DropItem";
    case RewardType::None: break;
    }
    return {};
}

void MakePickup(Vector3 pos, RewardType type, int value, int count, float range) {
    const std::string name = TemplateName(type, value);
    SceneObject* object =
        name.empty() ? nullptr : Instantiate(Client::LoadAsset<Template>("Object", name), pos, Quaternion());
    DropItem* pickup = object ? object->GetComponent<DropItem>() : nullptr;
    // A copy without a DropItem could not be taken, so it is not left lying in the stage.
    if (!pickup) {
        Destroy(object);
        return;
    }
    pickup->RewardType = type;
    pickup->RewardValue = value;
    pickup->RewardCount = count;
    // The flight chooses its landing point on its first frame, so a range set now is still in
    // time.
    if (auto* flight = object->GetComponent<Dropable>()) {
        flight->Range = range;
    }
    // All items share one template, and the icon from the item's row tells them apart.
    if (type == RewardType::Item) {
        GameUtil::SetRenderTexture(object->FindInTree("Image"),
                                   GameUtil::GetItemIcon(Tables::Instance().TableItem.Get(value)));
    }
}

} // namespace

void DropItem::Describe(TypeBuilder<DropItem>& type) {
    type.Inherits<Interactive>();
    type.Field("RewardType", &DropItem::RewardType);
    type.Field("RewardValue", &DropItem::RewardValue);
    type.Field("RewardCount", &DropItem::RewardCount);
    type.Field("Effect", &DropItem::Effect);
}

void DropItem::Drop(Vector3 pos, const TableReward::Row& reward, float range) {
    if (reward) {
        // An item is rolled when it drops, not when it is taken, so the pickup can show what it
        // will give.
        const int value = reward->Reward == RewardType::Item ? GameUtil::GetRandomItemID(*reward) : reward->Value;
        MakePickup(pos, reward->Reward, value, reward->Add, range);
    }
}

void DropItem::Drop(Vector3 pos, int itemid, float range) {
    if (Tables::Instance().TableItem.Get(itemid)) {
        MakePickup(pos, RewardType::Item, itemid, 1, range);
    }
}

void DropItem::OnInteract() {
    if (GamePlay* play = GamePlay::Instance) {
        play->TakeReward(RewardType, RewardValue, RewardCount, Object()->Position());
    }
    Object()->SetActive(false);
}

} // namespace Valdrenne::Game
