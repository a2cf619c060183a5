/*
 * Turns a run's loot into a stronger hero: it walks the status, inventory and skill pages in turn,
 * picks what to buy from the client's record and the tables, and taps the buttons through scripts.
 * On the last two pages a row is selected before its button is tapped. Each purchase must change
 * the record, which the loops read again to find the next one, and a failed check ends them early.
 */
#include "playtest/Shopper.h"

#include "base/Format.h"
#include "common/rules/Rules.h"
#include "engine/ui/AnchoredRect.h"
#include "game/client/Client.h"
#include "game/ui/UIPanels.h"
#include "game/ui/pages/UIInven.h"
#include "game/ui/pages/UISkill.h"

#include <gtest/gtest.h>

namespace Valdrenne::Playtest {
namespace {

using namespace Game;

/// The rows of the status page that get points, in turn: HP, attack and defence.
constexpr int StatusRows[] = {0, 2, 3};

/// The skills worth their gems, in the order of learning, each with the attack button (from 1) that it goes on.
constexpr std::pair<int, int> SkillPlan[] = {{103, 2}, {104, 3}, {107, 2}, {108, 3}};

// An ASSERT leaves only the function it stands in, so the loops ask here whether to go on. Without
// that, a purchase that changes nothing could be tried for ever.
bool Failed() {
    return testing::Test::HasFailure();
}

GameData& Record() {
    return Client::Instance->GameData;
}

TableItem::Row KindOf(const ItemData& item) {
    return Tables::Instance().TableItem.Get(item.ID);
}

bool IsWearable(const ItemData& item) {
    return KindOf(item)->LockLevel <= Record().Level;
}

/// By grade alone: the upgrades of a lesser piece are soon caught up with.
bool BeatsWhatIsWorn(const ItemData& item) {
    // An empty slot is beaten by anything. An equal grade does not beat, so a spare of the grade
    // already worn gets sold.
    const ItemData* worn = Client::Instance->GetSlotItem(static_cast<SlotID>(KindOf(item)->Type));
    return !worn || KindOf(item)->Grade > KindOf(*worn)->Grade;
}

/// A copy, since the pages reorder the record.
std::vector<ItemData> ItemsBestFirst() {
    std::vector<ItemData> items = Record().Items;
    std::ranges::sort(items, std::greater(), [](const ItemData& item) { return KindOf(item)->Grade; });
    return items;
}

/// The cheapest upgrade that the budget covers among the items or skills in use; null for none.
template <class Thing, class Table>
const Thing* CheapestUpgrade(const std::vector<Thing>& things, const Table& kinds, int budget) {
    const Thing* cheapest = nullptr;
    for (const Thing& thing : things) {
        const int price = Rules::GetUpgradePrice(Tables::Instance(), thing);
        if (thing.Slot != SlotID::None && thing.Level < kinds.Get(thing.ID)->Level && price <= budget) {
            cheapest = &thing;
            // Later ones must now be strictly cheaper: with a budget of 100 and prices 80, 50 and
            // 50, the budget falls to 79, then 49, and the first 50 wins.
            budget = price - 1;
        }
    }
    return cheapest;
}

} // namespace

void Shopper::SpendEverything() {
    run_("tap Lobby/Status\nuntil Status/StatusList/[0]");
    InvestPoints();
    run_("tap Status/Close\nuntil World/Enter\ntap Lobby/Inven\nuntil Inven/ItemList/[0]");
    // Wearing comes first, as it frees the replaced pieces for sale, and selling comes before the
    // upgrades that use up the gold.
    WearTheBest();
    SellTheOutgrown();
    UpgradeGear();
    run_("tap Inven/Close\nuntil World/Enter\ntap Lobby/Skill\nuntil Skill/SkillList/[0]");
    LearnSkills();
    UpgradeSkills();
    run_("tap Skill/Close\nuntil World/Enter");
}

void Shopper::InvestPoints() {
    while (Record().StatusPoint > 0 && !Failed()) {
        // Counts the points already spent, provided that each level after the first gives one. At
        // level 5 with 4 points left the turns are 0, 1, 2, 0: HP, attack, defence, HP.
        const int turn = (Record().Level - Record().StatusPoint - 1) % std::ssize(StatusRows);
        Buy(Format("Status/StatusList/[{0}]/Upgrade", StatusRows[turn]));
    }
}

void Shopper::WearTheBest() {
    for (const ItemData& item : ItemsBestFirst()) {
        // The list is a snapshot but the worn piece is read live, so once the best of a type is
        // on, the lesser ones fail this test.
        if (IsWearable(item) && BeatsWhatIsWorn(item) && !Failed()) {
            SelectItem(item.UID);
            Buy("Inven/ItemEquip");
        }
    }
}

void Shopper::SellTheOutgrown() {
    for (const ItemData& item : ItemsBestFirst()) {
        // A better piece that the hero's level still locks is kept, since it beats what is worn.
        if (item.Slot == SlotID::None && !BeatsWhatIsWorn(item) && !Failed()) {
            SelectItem(item.UID);
            Buy("Inven/ItemSell");
        }
    }
}

void Shopper::UpgradeGear() {
    while (const ItemData* item = CheapestUpgrade(Record().Items, Tables::Instance().TableItem, Record().Gold)) {
        SelectItem(item->UID);
        Buy("Inven/ItemUpgrade");
        if (Failed()) {
            return;
        }
    }
}

void Shopper::LearnSkills() {
    for (const auto& [id, button] : SkillPlan) {
        const SkillData skill = *Client::Instance->GetSkill(id);
        if (skill.Lock == 0) {
            continue;
        }
        const Tables& tables = Tables::Instance();
        if (tables.TableSkill.Get(id)->LockLevel > Record().Level ||
            Rules::GetUnlockPrice(tables, skill) > Record().Gem || Failed()) {
            // Stops instead of skipping ahead, so the gems are saved for this skill and the order
            // of the plan holds.
            return;
        }
        SelectSkill(id);
        Buy("Skill/SkillUnlock");
        run_("tap Skill/SkillUse\nuntil SkillUsePopup/Slots");
        Buy(Format("SkillUsePopup/Slot{0}", button));
    }
}

// The half is worked out afresh at each turn: 100 gems allow a price up to 50, and after one of 40
// the next may be up to 30.
void Shopper::UpgradeSkills() {
    // Half of the gems are kept for the next skill.
    while (const SkillData* skill = CheapestUpgrade(Record().Skills, Tables::Instance().TableSkill, Record().Gem / 2)) {
        SelectSkill(skill->ID);
        Buy("Skill/SkillUpgrade");
        if (Failed()) {
            return;
        }
    }
}

void Shopper::SelectItem(int uid) {
    constexpr int MostDrags = 10;
    const UIInven& page = *UIPanels::Inven.GetComponent<UIInven>();
    const std::vector<UIListItem*> rows = UIListItem::GetList(page.ItemList);
    const auto row = std::ranges::find(rows, uid, &UIListItem::ID);
    ASSERT_NE(row, rows.end());

    const Rect bag = AnchoredRect::Of(*page.ItemList->Parent()).ScreenRect();
    const auto place = [&] { return AnchoredRect::Of(*(*row)->Object()).ScreenRect().Center(); };
    for (int drags = 0; drags < MostDrags && !bag.Contains(place()); ++drags) {
        // Drags the row towards the middle of the bag, then waits before its place is measured
        // again. After ten drags the tap is tried regardless, and the check below settles it.
        run_(Format("drag Inven/Bag 0 {0}\nwait 2", place().y < bag.Center().y ? 60 : -60));
    }
    run_(Format("tap Inven/ItemList/[{0}]", static_cast<int>(row - rows.begin())));
    ASSERT_EQ(page.SelectItemUID(), uid);
}

void Shopper::SelectSkill(int id) {
    const UISkill& page = *UIPanels::Skill.GetComponent<UISkill>();
    const std::vector<UIListItem*> rows = UIListItem::GetList(page.SkillList);
    const auto row =
        std::ranges::find(rows, id, [](const UIListItem* tag) { return tag->ObjAs<TableSkill::Row>()->ID; });
    run_(Format("tap Skill/SkillList/[{0}]/Face", static_cast<int>(row - rows.begin())));
    ASSERT_EQ(page.SelectSkillID, id);
}

void Shopper::Buy(std::string_view button) {
    const GameData before = Record();
    run_(Format("tap {0}\nwait 0.5", button));
    ASSERT_FALSE(Record() == before) << button << " did nothing";
}

} // namespace Valdrenne::Playtest
