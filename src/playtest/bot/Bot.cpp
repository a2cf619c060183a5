/*
 * Plays the hero frame by frame. Step turns the state of the scene into one Intent, corrects it
 * for traps and for being stuck, and passes it to the gamepad. Decide ranks the choices: answer a
 * blow, fight a foe, run an errand, walk to the exit. What is remembered between frames about the
 * stage sits in level_, which Enter must rebuild for a new GamePlay before anything is decided.
 */
#include "playtest/bot/Bot.h"

#include "engine/behaviour/BehaviourTreeOwner.h"
#include "engine/scene/Scene.h"
#include "game/actor/RefList.h"
#include "game/actor/weapon/Weapon.h"
#include "game/stage/BuffObject.h"
#include "game/stage/DoorEnd.h"
#include "game/stage/DropItem.h"
#include "game/stage/TreasureBox.h"
#include "game/stage/TriggerRoom.h"
#include "game/ui/UIPanels.h"
#include "playtest/bot/Senses.h"

namespace Valdrenne::Playtest {

namespace {

using namespace Game;

constexpr float PursuerRange = 14; ///< Of the walk to a monster outside a locked room.
constexpr float MonsterReach = 2.1f;
constexpr float BossReach = 2.7f;
constexpr float ChestReach = 1.9f;
// The walk to an errand must be shorter than this.
constexpr float DetourLength = 22;
constexpr float ErrandSeconds = 12;
constexpr float SearchSeconds = 0.25f;
constexpr float WantsPotionBelow = 0.9f;

// The hero must get further than this from the anchor to count as moving on.
constexpr float StuckRadius = 0.7f;
constexpr float StuckAfterSeconds = 2.5f;
constexpr float SidestepSeconds = 0.6f;

// Also ends an errand: once its target is gone, used or opened, this turns false and RunErrand
// looks for another. Health drops are wanted only below 90 percent health, other drops at any
// time.
bool IsWanted(const Component* thing, const Actor& hero) {
    if (!thing || !thing->IsActiveAndEnabled()) {
        return false;
    }
    if (const auto* drop = dynamic_cast<const DropItem*>(thing)) {
        return drop->RewardType != RewardType::Hp || hero.HPPercent() < WantsPotionBelow;
    }
    if (const auto* shrine = dynamic_cast<const BuffObject*>(thing)) {
        return !shrine->DelayTimeRefill.Delaying() && !shrine->CheckIn;
    }
    const auto* chest = dynamic_cast<const TreasureBox*>(thing);
    return chest && !chest->Opened;
}

/// The least remote foe is fought first. A shooter counts as nearer than it is, since it will not come by itself.
float Remoteness(const Actor& foe, const Actor& hero) {
    const bool shoots = foe.Weapon && foe.Weapon->AttackType == WeaponAttackType::Shoot;
    // A shooter 8 away counts as 4, and so is fought before a swordsman at 5.
    return Senses::Gap(foe.Pos(), hero.Pos()) * (shoots ? 0.5f : 1);
}

/// Infinite for what is out of reach, or too far to be worth planning for.
float WalkTo(const Actor& hero, const Component& thing, float limit) {
    const Vector3 place = thing.Object()->Position();
    // The straight distance is tested first to spare a path search for things far off.
    const bool near = Senses::Gap(hero.Pos(), place) < limit;
    return (near ? Senses::WalkLength(hero.Pos(), place, ChestReach) : std::nullopt).value_or(Math::Infinity);
}

} // namespace

bool Bot::Step(InputState& input) {
    if (UIPanels::StageEnd.IsShow()) {
        pad_.Unplug(input);
        return true;
    }
    GamePlay* play = GamePlay::Instance;
    if (!play || !play->Playing() || !play->Hero || play->Hero->IsStop) {
        // An empty intent centres the stick, and giving the guard as down keeps any button from
        // being pressed.
        pad_.Apply({}, false, input);
        return false;
    }
    if (level_.Play != play) {
        Enter(*play);
    }
    const Actor& hero = *play->Hero;
    Intent intent = Decide(hero);
    // The hero waits outside the trap. This comes before the stuck check, which adds no time while
    // Move is zero, so waiting does not count as being stuck.
    if (!intent.Guard && !intent.Tap && Senses::LeadsIntoTrap(hero.Pos(), intent.Move)) {
        intent.Move = Vector3::Zero;
    }
    AvoidGettingStuck(hero, intent);
    pad_.Apply(intent, hero.IsGuardObject(), input);
    return false;
}

void Bot::Enter(GamePlay& play) {
    // Assigning the whole struct also clears the errand, the abandoned things, the anchor and the
    // timers of the level before.
    level_ = {.Play = &play,
              .Exit = Scene::FindComponent<DoorEnd>(),
              .Rooms = ToRefs(Scene::FindComponents<TriggerRoom>()),
              .Chests = ToRefs(Scene::FindComponents<TreasureBox>())};
}

Intent Bot::Decide(const Actor& hero) {
    const std::vector<Actor*> foes = FindFoes(hero);
    if (const std::optional<Intent> defence = fighter_.Defend(hero, foes)) {
        return *defence;
    }
    if (!foes.empty()) {
        // Dropping the errand keeps its patience from running out during the fight; a new search
        // follows afterwards.
        level_.Errand = {};
        const Actor& foe = *std::ranges::min(foes, {}, [&](const Actor* other) { return Remoteness(*other, hero); });
        return fighter_.Attack(hero, foe.Pos(), foe.IsBoss ? BossReach : MonsterReach, true);
    }
    if (const std::optional<Intent> errand = RunErrand(hero)) {
        return *errand;
    }
    return level_.Exit ? Intent{.Move = Senses::Heading(hero.Pos(), level_.Exit->Object()->Position())} : Intent{};
}

std::vector<Actor*> Bot::FindFoes(const Actor& hero) const {
    std::vector<Actor*> foes;
    for (const TriggerRoom* room : level_.Rooms) {
        // The first room with a door that is in its fight settles the answer, even if none of its
        // monsters is alive. Pursuers from elsewhere are then ignored.
        if (room && room->Door && room->State == TriggerRoom::RoomState::Fighting) {
            std::ranges::copy_if(room->Enemy, std::back_inserter(foes),
                                 [](const Actor* enemy) { return enemy && enemy->IsAlive(); });
            return foes;
        }
    }
    std::ranges::copy_if(Actor::Actors, std::back_inserter(foes), [&](const Actor* other) {
        const bool awake = other->IsEnemy && other->IsAlive() && other->AITree && other->AITree->IsEnabled();
        // WalkTo is infinite for a monster with no way to it, so one that cannot be reached is no
        // foe here.
        return awake && other->Target == &hero && WalkTo(hero, *other, PursuerRange) < PursuerRange;
    });
    return foes;
}

Component* Bot::FindErrand(const Actor& hero) const {
    std::vector<Component*> things(level_.Chests.begin(), level_.Chests.end());
    things.insert(things.end(), Interactive::Interactives.begin(), Interactive::Interactives.end());

    Component* nearest = nullptr;
    // Starts as the limit and shrinks with each find. After a walk of 9, anything 9 or more away
    // in a straight line is passed over without planning a path.
    float shortest = DetourLength;
    for (Component* thing : things) {
        const bool abandoned = std::ranges::count(level_.Abandoned, thing, &Ref<Component>::Get) > 0;
        if (IsWanted(thing, hero) && !abandoned) {
            if (const float walk = WalkTo(hero, *thing, shortest); walk < shortest) {
                shortest = walk;
                nearest = thing;
            }
        }
    }
    return nearest;
}

std::optional<Intent> Bot::RunErrand(const Actor& hero) {
    Errand& errand = level_.Errand;
    // Out of patience, the target is set aside for the rest of the level, so that FindErrand does
    // not choose it again.
    if (errand.Target && !errand.Patience.Delaying()) {
        level_.Abandoned.push_back(std::exchange(errand.Target, nullptr));
    }
    // Straight after one errand there is likely another: a chest has just spilled its loot.
    if (!IsWanted(errand.Target, hero) && (errand.Target || !level_.NextSearch.Delaying())) {
        // A target that has just stopped being wanted is replaced at once. With no target, which
        // includes one just abandoned, searches are at least a quarter of a second apart.
        level_.NextSearch.Delay(SearchSeconds);
        errand.Target = FindErrand(hero);
        errand.Patience.Delay(ErrandSeconds);
    }
    if (!errand.Target) {
        return std::nullopt;
    }
    const Vector3 place = errand.Target->Object()->Position();
    // A chest is struck open, without skills. Other things are only walked up to, and the hero
    // stands once within 1 of them.
    if (dynamic_cast<const TreasureBox*>(errand.Target.Get())) {
        return fighter_.Attack(hero, place, ChestReach, false);
    }
    return Senses::Gap(hero.Pos(), place) > 1 ? Intent{.Move = Senses::Heading(hero.Pos(), place)} : Intent{};
}

void Bot::AvoidGettingStuck(const Actor& hero, Intent& intent) {
    // Tapping and guarding count as progress, since a fight may keep the hero in one place.
    // Standing idle neither adds to the time nor clears it.
    if (intent.Tap || intent.Guard || Senses::Gap(hero.Pos(), level_.Anchor) > StuckRadius) {
        level_.Anchor = hero.Pos();
        level_.StuckSeconds = 0;
    } else if (intent.Move != Vector3::Zero) {
        level_.StuckSeconds += GameTime::Delta();
    }
    if (level_.StuckSeconds > StuckAfterSeconds) {
        level_.StuckSeconds = 0;
        // Between 60 and 300 degrees, the new direction is at least 60 degrees off the blocked one
        // to either side.
        level_.Sidestep = Quaternion::AngleAxis(random_.Range(60.0f, 300.0f), Vector3::Up) * intent.Move;
        level_.Sidestepping.Delay(SidestepSeconds);
    }
    // Replaces the whole intent, a tap included, until the time is up; only a guard takes
    // precedence.
    if (level_.Sidestepping.Delaying() && !intent.Guard) {
        intent = {.Move = level_.Sidestep};
    }
}

} // namespace Valdrenne::Playtest
