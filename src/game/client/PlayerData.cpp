/*
 * Answers questions about the player's GameData record and keeps its derived fields in step.
 * Lookups search the record's vectors and hand out pointers into them, so a pointer holds only
 * until that vector grows or GameData is replaced. Level and status points are worked out from the
 * record, and both updates end by raising ChangeGameValue.
 */
#include "common/rules/Rules.h"
#include "game/client/Client.h"
#include "game/rules/GameEvent.h"
#include "game/rules/GameUtil.h"

namespace Valdrenne::Game {
namespace {

constexpr SlotID EquipmentSlots[] = {SlotID::Weapon, SlotID::Shield, SlotID::Necklace,
                                     SlotID::Ring,   SlotID::Gloves, SlotID::Boots};

template <class Record, class Field>
Record* FindBy(std::vector<Record>& records, Field Record::* field, Field value) {
    const auto found = std::ranges::find(records, value, field);
    return found != records.end() ? &*found : nullptr;
}

// Appending may move the whole vector, so a pointer from an earlier lookup in it must not be used
// after this call. A new record has only its ID filled in.
template <class Record>
Record* FindOrAppend(std::vector<Record>& records, int id) {
    Record* found = FindBy(records, &Record::ID, id);
    return found ? found : &records.emplace_back(Record{.ID = id});
}

} // namespace

int Client::ExpNext() const {
    return GameUtil::GetExpNext(Level());
}

int Client::ExpTotal() const {
    return GameUtil::GetExpTotal(Level());
}

int Client::Exp() const {
    return GameData.Exp - ExpTotal();
}

// An Exp() of 30 and a next of 120 give 0.25. A next of zero or less gives a full bar instead of a
// division by zero.
float Client::ExpSlider() const {
    const int next = ExpNext();
    return next > 0 ? static_cast<float>(Exp()) / static_cast<float>(next) : 1;
}

void Client::UpdateLevel() {
    GameData.Level = GameUtil::GetLevel(GameData.Exp);
    UpdateGameValue();
}

void Client::UpdateStatusPoints() {
    GameData.StatusPoint = Rules::GetStatusPoints(GameData);
    UpdateGameValue();
}

void Client::UpdateGameValue() {
    GameEvent::OnEvent.Raise(GameEvent::Event::ChangeGameValue);
}

ActorStatus Client::GetHeroActorStatus() {
    ActorStatus status;
    GameUtil::AddStatus(status, GameData.Status);
    for (const SlotID slot : EquipmentSlots) {
        if (const ItemData* item = GetSlotItem(slot)) {
            GameUtil::AddStatus(status, *item);
        }
    }
    return status;
}

ItemData* Client::GetSlotItem(SlotID slot) {
    return FindBy(GameData.Items, &ItemData::Slot, slot);
}

ItemData* Client::GetItem(int uid) {
    return uid != 0 ? FindBy(GameData.Items, &ItemData::UID, uid) : nullptr;
}

StageData* Client::GetStageData(int id) {
    return FindOrAppend(GameData.Stages, id);
}

// Zero stands for no skill and gives null; another id without a record gets one appended.
SkillData* Client::GetSkill(int id) {
    return id != 0 ? FindOrAppend(GameData.Skills, id) : nullptr;
}

SkillData* Client::GetSlotSkill(SlotID slot) {
    return FindBy(GameData.Skills, &SkillData::Slot, slot);
}

void Client::SetSlotSkill(SlotID slot, SkillData* skill) {
    if (!skill) {
        return;
    }
    // The slot is emptied first, so that one skill at most holds it. If the given skill had it
    // already, the loop takes it away and the last line gives it back.
    for (SkillData& other : GameData.Skills) {
        if (other.Slot == slot) {
            other.Slot = SlotID::None;
        }
    }
    skill->Slot = slot;
}

void Client::MoveSkills(const Packet::SkillUse::Res& res) {
    // An id of zero marks an unused half of the answer.
    for (const auto& [id, slot] : {std::pair(res.SkillA, res.SlotA), std::pair(res.SkillB, res.SlotB)}) {
        // A plain lookup: an answer must not add skills to the record.
        if (SkillData* skill = id != 0 ? FindBy(GameData.Skills, &SkillData::ID, id) : nullptr) {
            skill->Slot = slot;
        }
    }
}

StatusData* Client::GetStatus(int id) {
    return FindBy(GameData.Status, &StatusData::ID, id);
}

bool Client::GetInvenNew() const {
    return std::ranges::any_of(GameData.Items, [](const ItemData& item) { return item.New != 0; });
}

// The flags go out at once, whatever the server answers.
void Client::ClearItemNew() {
    SendItemNewClear();
    for (ItemData& item : GameData.Items) {
        item.New = 0;
    }
}

} // namespace Valdrenne::Game
