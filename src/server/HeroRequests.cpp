/*
 * Handles the requests that spend points, gems or gold on statuses, skills and items, and those
 * that change what is worn. A handler finds the player's entry and its table row, checks the
 * conditions with `Require`, pays, and then changes the entry in place. Checks may follow changes,
 * such as an entry added by `FindOrAdd`, because a refusal discards the whole working copy of the
 * player. The order of the checks still decides which result the client sees.
 */
#include "common/rules/Rules.h"
#include "server/Requests.h"

// Each request holds the player to exactly the conditions under which its page enables the button.
namespace Valdrenne::Server {

using namespace Common;

namespace {

// A balance equal to the price is enough: 100 less 100 leaves 0. `price` must not be negative, or
// the balance would grow.
void Pay(int& balance, int price) {
    Require(balance >= price, Result::NotEnough);
    balance -= price;
}

/// The entry with that id, which is added with its defaults when the player has none yet.
template <class Entry>
Entry& FindOrAdd(std::vector<Entry>& entries, int id) {
    // The reference points into the vector, so a later call that adds an entry to the same vector
    // may invalidate it.
    const auto found = std::ranges::find(entries, id, &Entry::ID);
    return found != entries.end() ? *found : entries.emplace_back(id);
}

TableSkill::Row SkillRow(const Context& context, int id) {
    TableSkill::Row row = context.Tables.TableSkill.Get(id);
    Require(row != nullptr, Result::NoData);
    return row;
}

// A first-slot skill fits `Attack1` alone, an any-slot skill fits `Attack1` to `Attack3`, and a
// skill with another `Slot` value, or no row, fits nowhere.
bool FitsSlot(const TableSkill::Row& skill, SlotID slot) {
    const bool attackSlot = slot >= SlotID::Attack1 && slot <= SlotID::Attack3;
    return skill && (skill->Slot == TableSkillRow::FirstSlotOnly ? slot == SlotID::Attack1
                                                                 : skill->Slot == TableSkillRow::AnySlot && attackSlot);
}

ItemData& OwnedItem(Context& context, int uid) {
    const auto found = std::ranges::find(context.Player.Data.Items, uid, &ItemData::UID);
    Require(found != context.Player.Data.Items.end(), Result::NoData);
    return *found;
}

TableItem::Row ItemRow(const Context& context, const ItemData& item) {
    TableItem::Row row = context.Tables.TableItem.Get(item.ID);
    Require(row != nullptr, Result::NoData);
    return row;
}

} // namespace

Packet::LevelUpgrade::Res Handle(Context& context, const Packet::LevelUpgrade::Req& req) {
    GameData& data = context.Player.Data;
    const auto row = context.Tables.TableStatus.Get(req.StatusID);
    Require(row != nullptr, Result::NoData);
    StatusData& status = FindOrAdd(data.Status, req.StatusID);
    // At the top level the answer is `OutRangeValue`, even when the player has no points left.
    // With a maximum of 5, level 4 can still be raised and level 5 cannot.
    Require(status.Level < row->Level, Result::OutRangeValue);
    Pay(data.StatusPoint, 1);
    ++status.Level;
    return {{}, data.Status};
}

Packet::ResetLevelUpgrade::Res Handle(Context& context, const Packet::ResetLevelUpgrade::Req&) {
    GameData& data = context.Player.Data;
    Pay(data.Gem, Rules::GetConstValueInt(context.Tables, "StatusResetPrice"));
    for (StatusData& status : data.Status) {
        status.Level = 0;
    }
    // The points are worked out from the record as it now stands, so the levels have to be zero
    // before this call.
    UpdateLevel(context.Player, context.Tables);
    return {{}, data.Status, data.Gem};
}

Packet::SkillUnlock::Res Handle(Context& context, const Packet::SkillUnlock::Req& req) {
    GameData& data = context.Player.Data;
    const auto row = SkillRow(context, req.SkillID);
    // A parent id without a table row counts as no parent. The result is kept as a bool because
    // the next `FindOrAdd` may move the entries.
    const bool parentLocked =
        context.Tables.TableSkill.Get(row->Parent) && FindOrAdd(data.Skills, row->Parent).Lock != 0;
    SkillData& skill = FindOrAdd(data.Skills, req.SkillID);
    // A skill without a positive price cannot be bought, nor can one that is already unlocked.
    Require(skill.Lock != 0 && row->Price > 0, Result::InvalidParam);
    Require(data.Level >= row->LockLevel && !parentLocked, Result::NotEnough);
    Pay(data.Gem, Rules::GetUnlockPrice(context.Tables, skill));
    skill.Lock = 0;
    return {{}, data.Gem};
}

Packet::SkillUpgrade::Res Handle(Context& context, const Packet::SkillUpgrade::Req& req) {
    GameData& data = context.Player.Data;
    const auto row = SkillRow(context, req.SkillID);
    SkillData& skill = FindOrAdd(data.Skills, req.SkillID);
    Require(skill.Lock == 0 && row->Price > 0, Result::InvalidParam);
    Require(skill.Level < row->Level, Result::OutRangeValue);
    // The price is taken from the current level, so this must come before the increment.
    Pay(data.Gem, Rules::GetUpgradePrice(context.Tables, skill));
    ++skill.Level;
    return {{}, data.Gem};
}

// Puts a skill into an attack slot. If A moves from `Attack2` to `Attack1`, where B was, B goes to
// `Attack2` if it fits there and otherwise to no slot. The answer names both skills, so that the
// client can show the exchange.
Packet::SkillUse::Res Handle(Context& context, const Packet::SkillUse::Req& req) {
    std::vector<SkillData>& skills = context.Player.Data.Skills;
    const auto row = SkillRow(context, req.SkillID);
    SkillData& skill = FindOrAdd(skills, req.SkillID);
    Require(skill.Lock == 0 && FitsSlot(row, req.SlotID), Result::InvalidParam);

    Packet::SkillUse::Res res{{}, skill.ID, req.SlotID};
    const auto ousted = std::ranges::find(skills, req.SlotID, &SkillData::Slot);
    // A skill put into the slot it already has finds itself here, and must not be reported as
    // ousted.
    if (ousted != skills.end() && ousted->ID != skill.ID) {
        // The two change places where they can.
        ousted->Slot = FitsSlot(context.Tables.TableSkill.Get(ousted->ID), skill.Slot) ? skill.Slot : SlotID::None;
        res.SkillB = ousted->ID;
        res.SlotB = ousted->Slot;
    }
    // Comes last, since the exchange above needs the skill's old slot.
    skill.Slot = req.SlotID;
    return res;
}

Packet::ItemSell::Res Handle(Context& context, const Packet::ItemSell::Req& req) {
    GameData& data = context.Player.Data;
    const ItemData& item = OwnedItem(context, req.ItemUID);
    Require(item.Slot == SlotID::None, Result::InvalidParam);
    // `item` refers into the vector, so its price has to be read before the erase. The predicate
    // compares with the request's id for the same reason: erasing shifts the elements under
    // `item`.
    Credit(data.Gold, Rules::GetSellPrice(context.Tables, item));
    std::erase_if(data.Items, [&req](const ItemData& owned) { return owned.UID == req.ItemUID; });
    return {{}, data.Gold};
}

Packet::ItemUpgrade::Res Handle(Context& context, const Packet::ItemUpgrade::Req& req) {
    GameData& data = context.Player.Data;
    ItemData& item = OwnedItem(context, req.ItemUID);
    const auto row = ItemRow(context, item);
    Require(item.Level < row->Level, Result::OutRangeValue);
    Require(data.Level >= row->LockLevel, Result::NotEnough);
    Pay(data.Gold, Rules::GetUpgradePrice(context.Tables, item));
    ++item.Level;
    return {{}, data.Gold};
}

Packet::ItemEquip::Res Handle(Context& context, const Packet::ItemEquip::Req& req) {
    GameData& data = context.Player.Data;
    ItemData& item = OwnedItem(context, req.ItemUID);
    const auto row = ItemRow(context, item);
    // The range check is what makes the cast to `SlotID` below valid. An item already worn is
    // refused, so the one taken off is never the item itself.
    Require(row->Type >= ItemType::Weapon && row->Type <= ItemType::Boots && item.Slot == SlotID::None,
            Result::InvalidParam);
    Require(data.Level >= row->LockLevel, Result::NotEnough);

    // A kind of equipment has the number of the slot it is worn in.
    const auto slot = static_cast<SlotID>(row->Type);
    Packet::ItemEquip::Res res{{}, item.UID, slot};
    // Searched before the new item gets its slot, or the search could find that item. Taking off
    // the old one keeps at most one item in each slot.
    if (const auto worn = std::ranges::find(data.Items, slot, &ItemData::Slot); worn != data.Items.end()) {
        worn->Slot = SlotID::None;
        res.ItemB = worn->UID;
    }
    item.Slot = slot;
    return res;
}

Packet::ItemNewClear::Res Handle(Context& context, const Packet::ItemNewClear::Req&) {
    // When every flag is already 0 the player compares equal, and `Serve` writes nothing.
    for (ItemData& item : context.Player.Data.Items) {
        item.New = 0;
    }
    return {};
}

} // namespace Valdrenne::Server
