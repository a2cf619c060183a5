/*
 * Binds the shared rules to the loaded tables and adds a few helpers for the scene. The constant,
 * price and level functions hold no logic of their own: they pass `Tables::Instance()` to `Rules`,
 * so a change to a formula belongs there. The remaining functions pick reward items, find the
 * floor and start animations.
 */
#include "game/rules/GameUtil.h"

#include "base/Etc.h"
#include "common/rules/Rules.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Physics.h"
#include "engine/scene/SceneObject.h"

namespace Valdrenne::Game::GameUtil {

std::string GetConstValue(std::string_view key) {
    return Rules::GetConstValue(Tables::Instance(), key);
}

int GetConstValueInt(std::string_view key) {
    return Rules::GetConstValueInt(Tables::Instance(), key);
}

std::int64_t GetConstValueLong(std::string_view key) {
    return Rules::GetConstValueLong(Tables::Instance(), key);
}

int GetUpgradePrice(const ItemData& item) {
    return Rules::GetUpgradePrice(Tables::Instance(), item);
}

int GetSellPrice(const ItemData& item) {
    return Rules::GetSellPrice(Tables::Instance(), item);
}

int GetUpgradePrice(const SkillData& skill) {
    return Rules::GetUpgradePrice(Tables::Instance(), skill);
}

int GetUnlockPrice(const SkillData& skill) {
    return Rules::GetUnlockPrice(Tables::Instance(), skill);
}

int GetLevel(int exp) {
    return Rules::GetLevel(Tables::Instance(), exp);
}

int GetMaxLevel() {
    return Rules::GetMaxLevel(Tables::Instance());
}

int GetMaxExp() {
    return Rules::GetMaxExp(Tables::Instance());
}

int GetExpNext(int level) {
    return Rules::GetExpNext(Tables::Instance(), level);
}

int GetExpTotal(int level) {
    return Rules::GetExpTotal(Tables::Instance(), level);
}

void SetItemOption(ItemData& item) {
    // The rules take the random source as an argument, and the game supplies its shared one here.
    Rules::SetItemOption(Tables::Instance(), item, Util::Etc::Random());
}

int GetRandomItemID(const TableReward::Data& reward) {
    if (reward.Reward != RewardType::Item) {
        return 0;
    }
    const TableItem::Rows items = Tables::Instance().TableItem.FindAll(
        [&](const TableItem::Data& item) { return item.Type == reward.ItemType && item.Grade == reward.ItemGrade; });
    // An empty match is answered with 0 before an index is drawn, so the list is never indexed
    // when it has no rows.
    return items.empty() ? 0 : items[Random::Range(0, static_cast<int>(items.size()))]->ID;
}

Vector3 GetFloorPos(Vector3 position) {
    constexpr float above = 2;
    constexpr float below = 3;
    // The ray starts above the position, so a floor slightly higher than it is found too. From a
    // height of 1 it runs from 3 down to -2, and layers other than `Floor` are ignored.
    const auto hit = Physics::Raycast(position + Vector3::Up * above, -Vector3::Up, above + below, Layer::Floor);
    return hit ? hit->Point : position;
}

void PlayAnim(SceneObject* object, std::string_view state) {
    PlayAnim(object ? object->GetComponent<Animator>() : nullptr, state);
}

void PlayAnim(Animator* animator, std::string_view state) {
    // A null animator, a disabled one, an inactive object or an empty state name makes the call a
    // no-op, so callers need no tests of their own.
    if (animator && animator->IsEnabled() && animator->Object()->IsActive() && !state.empty()) {
        animator->Play(state);
    }
}

} // namespace Valdrenne::Game::GameUtil
