/*
 * Decides how the hero defends and attacks, and answers with an Intent for the caller to apply.
 * Defend looks at foes' blows first and at flying shots second. Whether and when the bot reacts is
 * drawn at random once for each threat and remembered. Attack closes in, turns, then taps, and
 * holds back while stamina recovers.
 */
#include "playtest/bot/Fighter.h"

#include "base/math/Extentions.h"
#include "common/records/GameValue.h"
#include "game/client/Client.h"
#include "playtest/bot/Senses.h"

namespace Valdrenne::Playtest {

namespace {

using namespace Game;

constexpr float NoticeChance = 0.7f;
constexpr float ShortestLead = 0.12f;
constexpr float LongestLead = 0.5f;
constexpr float DodgeLead = 0.2f;
constexpr float MonsterThreatRange = 4;
constexpr float BossThreatRange = 6.5f;
constexpr float TapSeconds = 0.15f;
constexpr float AimTolerance = 35; ///< Degrees.

// Shares of the hero's stamina.
constexpr float RestBelow = 0.15f;
// Resting starts below 0.15 and ends only at 0.6. With a single limit the hero would strike again
// after the first bit of stamina regained.
constexpr float RestUntil = 0.6f;
constexpr float SkillsAbove = 0.5f;

} // namespace

float Fighter::LeadFor(const Actor& foe) {
    std::erase_if(threats_, [](const Threat& threat) { return threat.Action.expired(); });
    // The draw is kept for as long as the action lives. Drawn anew in each frame, a chance of 0.7
    // would leave only 0.027 of the blows unseen after three frames.
    const auto known =
        std::ranges::find(threats_, foe.ActorAction, [](const Threat& threat) { return threat.Action.lock(); });
    if (known != threats_.end()) {
        return known->Lead;
    }
    // A wait is never below 0, so a lead of -1 is never reached and the blow goes unanswered.
    const float lead = random_.Value() < NoticeChance ? random_.Range(ShortestLead, LongestLead) : -1;
    threats_.push_back({foe.ActorAction, lead});
    return lead;
}

std::optional<Intent> Fighter::Defend(const Actor& hero, std::span<Actor* const> foes) {
    for (const Actor* foe : foes) {
        const std::optional<float> wait = Senses::TimeToBlow(*foe);
        const bool near = Senses::Gap(foe->Pos(), hero.Pos()) < (foe->IsBoss ? BossThreatRange : MonsterThreatRange);
        // LeadFor comes last, so a lead is drawn only for a near foe with a blow to come. With a
        // lead of 0.3 the bot ignores a wait of 0.4 and reacts at 0.3.
        if (!wait || !near || *wait > LeadFor(*foe)) {
            continue;
        }
        const Vector3 away = XZN(hero.Pos() - foe->Pos());
        // The guard is raised with the stick towards the foe, so that the hero faces the blow. If
        // guarding or parrying is ruled out he backs away, and dodges only in the last 0.2 seconds
        // and with enough stamina.
        if (foe->Status.NoGuard == 0 && foe->Status.NoParry == 0) {
            return Intent{.Move = -away, .Guard = true};
        }
        const bool dodges = *wait < DodgeLead && hero.Stamina >= GameValue::NeedStaminaDodge;
        return Intent{.Move = away, .Tap = dodges ? std::optional(Gamepad::Dodge) : std::nullopt};
    }
    return DefendAgainstShots(hero);
}

std::optional<Intent> Fighter::DefendAgainstShots(const Actor& hero) {
    for (const Senses::Shot& shot : Senses::IncomingShots(hero)) {
        if (!noticedShots_.contains(shot.BulletID)) {
            noticedShots_[shot.BulletID] = random_.Value() < NoticeChance;
        }
        if (noticedShots_[shot.BulletID] && shot.Seconds < LongestLead) {
            // The dot product is -1 for a shot that comes head-on. If the hero is not facing it,
            // he moves at right angles to its flight instead.
            const bool facing = Dot(hero.Object()->Forward(), shot.Direction) < GameValue::AngleGuard;
            return facing ? Intent{.Guard = true} : Intent{.Move = Cross(Vector3::Up, shot.Direction)};
        }
    }
    return std::nullopt;
}

Intent Fighter::Attack(const Actor& hero, Vector3 target, float reach, bool useSkills) {
    resting_ = hero.StaminaPercent() < (resting_ ? RestUntil : RestBelow);
    const Vector3 toTarget = XZN(target - hero.Pos());
    if (Senses::Gap(target, hero.Pos()) > reach) {
        return {.Move = Senses::Heading(hero.Pos(), target)};
    }
    if (Angle(hero.Object()->Forward(), toTarget) > AimTolerance) {
        return {.Move = toTarget};
    }
    if (resting_ || nextTap_.Delaying()) {
        return {};
    }
    nextTap_.Delay(TapSeconds);

    // A combo goes on only with the button that began it.
    constexpr SlotID Slots[] = {SlotID::Attack1, SlotID::Attack2, SlotID::Attack3};
    // Skills wait for the current action to end and for over half the stamina.
    const bool mayChoose = useSkills && !hero.IsPlayingAction(true) && hero.StaminaPercent() > SkillsAbove;
    const int choice = mayChoose ? random_.Next(std::size(Slots)) : 0;
    // A slot without a skill falls back to the first attack.
    return {.Tap = Gamepad::Attacks[Client::Instance->GetSlotSkill(Slots[choice]) ? choice : 0]};
}

} // namespace Valdrenne::Playtest
