/*
 * Turns rewards into things lying in the world, and things picked up into effects. DropItems hands
 * each chosen item to DropItem. TakeReward receives a pickup's type and numbers and branches to
 * healing, which acts on the hero, or to an item gain, which goes to the client and ends in
 * ShowIconItem. A shrine's boost takes its own path through TakeBuff.
 */
#include "base/Etc.h"
#include "base/Format.h"
#include "common/records/GameValue.h"
#include "engine/render/Texture.h"
#include "game/actor/Actor.h"
#include "game/actor/buff/PickupBuffs.h"
#include "game/client/Client.h"
#include "game/rules/GameEvent.h"
#include "game/rules/GameUtil.h"
#include "game/sound/StageSound.h"
#include "game/stage/BuffObject.h"
#include "game/stage/DropItem.h"
#include "game/stage/GamePlay.h"
#include "game/ui/Widgets.h"
#include "game/ui/stage/UIIcons.h"
#include "game/ui/stage/UIStageMsg.h"
#include "util/ObjectFunc.h"
#include "util/RemoveAtTime.h"

namespace Valdrenne::Game {

namespace {

constexpr float IconHeight = 2;
// Must match the number of values in BuffType, which have to run from 0 without gaps, since
// TakeBuff casts a random number below this to the enum.
constexpr int BuffTypeCount = 4;

// A size is a class, not an amount: 1 heals 10, 2 heals 40, and an unlisted size heals nothing.
float HealingOf(int size) {
    switch (size) {
    case 1: return 10;
    case 2: return 40;
    default: return 0;
    }
}

/// Returns the key of the text that announces it.
std::string_view GiveBoost(Actor* hero, GamePlay::BuffType type) {
    switch (type) {
    case GamePlay::BuffType::HP: BuffAddHP::Add(hero, 30, 0.5f, 2.5f); return "buff_hp";
    case GamePlay::BuffType::Stamina: BuffAddStamina::Add(hero, 30, 1, 15); return "buff_stamina";
    case GamePlay::BuffType::Attack: BuffAddAttack::Add(hero, 60, 2); return "buff_attack";
    case GamePlay::BuffType::Defense: BuffAddDefence::Add(hero, 60, 3); return "buff_defense";
    }
    return {};
}

} // namespace

void GamePlay::DropItems(Vector3 pos, std::string_view type, int id, float rate, int count, float range) {
    // One draw decides for the whole call, not for each pick. With a rate of 0.3, a draw of 0.5
    // drops nothing, while 0.2 lets all the picks go ahead.
    if (count <= 0 || rate < Random::Value()) {
        return;
    }
    const TableReward::Rows rows = Tables::Instance().TableReward.FindAll(
        [&](const TableReward::Data& row) { return row.Type == type && row.ID == id; });
    for (const TableReward::Row& pick : Util::Etc::GetRandomItems(rows, &TableReward::Data::Rate, count)) {
        DropItem::Drop(pos, pick, range);
    }
}

void GamePlay::DropItems(Vector3 pos, std::span<const int> itemids, float range) {
    for (const int itemid : itemids) {
        DropItem::Drop(pos, itemid, range);
    }
}

void GamePlay::TakeReward(RewardType type, int value, int count, Vector3 pos) {
    switch (type) {
    case RewardType::Hp: return TakeHP(value, pos);
    // The value is the least amount, and the count bounds a random extra: 10 and 5 give 10 to 14.
    case RewardType::Gold: return TakeItem(GameValue::ItemIDGold, value + Random::Range(0, count), "PickupGold", pos);
    case RewardType::Gem: return TakeItem(GameValue::ItemIDGem, value + Random::Range(0, count), "PickupGem", pos);
    // Here the value is the item's id, and the count is ignored.
    case RewardType::Item: return TakeItem(value, 1, "PickupItem", pos);
    case RewardType::None: return;
    }
}

void GamePlay::TakeHP(int size, Vector3 pos) {
    // Without a hero nobody is healed, but the event and the sound still go out.
    if (Hero) {
        Hero->AddHP(HealingOf(size));
        Hero->AttachObjectTarget("PickupHP", Hero->GetBone(HumanBone::Chest));
    }
    GameEvent::OnEvent.Raise(GameEvent::Event::HeroHP);
    StageSound::Play("PickupHP", pos, 1);
}

void GamePlay::TakeItem(int itemid, int count, std::string_view sound, Vector3 pos) {
    if (Client* client = Client::Instance) {
        client->TakeItem(itemid, count);
    }
    StageSound::Play(sound, pos, 1);
    ShowIconItem(pos + Vector3::Up * IconHeight, itemid, count);
}

void GamePlay::TakeBuff(const BuffObject& shrine) {
    const std::string_view message = GiveBoost(Hero, static_cast<BuffType>(Random::Range(0, BuffTypeCount)));
    StageSound::Play("TakeBuff", shrine.Object()->Position(), 1);
    UIStageMsg::Show(GameUtil::GetString(message));
}

void GamePlay::ShowIconItem(Vector3 pos, int itemid, int count) {
    using namespace Util::ObjectFunc;

    const TableItem::Row item = Tables::Instance().TableItem.Get(itemid);
    const auto original = Client::LoadAsset<Template>("UI", "IconItem");
    if (!item || !original) {
        return;
    }
    const Ref<SceneObject> icon =
        UIIcons::AddIcon("Item", UIIcons::Mode::Base, true, 0, nullptr, pos, Vector3::Zero, 0);
    if (!icon) {
        return;
    }
    SceneObject* view = AddChild(icon, original);
    // The view's timer also takes down the icon that holds it. The reference is captured by value
    // because the callback runs after this function has returned.
    if (auto* timer = view->GetComponent<RemoveAtTime>()) {
        timer->OnDestroy = [icon] { UIIcons::RemoveIcon(icon); };
    }
    GameUtil::SetImage(FindGameObjectInGameObject(view, "Image"), Client::LoadAsset<Texture>("Icon", item->Icon));
    // Ids up to ItemIDMoneyMax show the amount, and higher ones the item's name.
    GameUtil::SetText(FindGameObjectInGameObject(view, "Text"),
                      itemid <= GameValue::ItemIDMoneyMax ? Format("{0}", count) : GameUtil::GetString(item->Name));
}

} // namespace Valdrenne::Game
