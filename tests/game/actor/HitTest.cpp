/*
 * Checks what a hit does to a fighter, from the bare damage formula up to whole swings played from
 * a timeline. Tests of the rules pass a hit straight to the defender through Strike, which returns
 * the HP lost; tests of swings and parries play an action and let the weapon find its targets
 * while frames run. Damage has a random part, so results are compared with a range, and exact
 * numbers appear where chance has no say. Fighters have 1000 HP, 100 attack and no defence unless
 * a test adds to them.
 */
#include "game/actor/Damage.h"
#include "game/actor/Sparring.h"
#include "game/actor/buff/ElementBuffs.h"

namespace Valdrenne::Game {
namespace {

using HitTest = Sparring;
using testing::AllOf;
using testing::Ge;
using testing::Le;

/// An attack of 100 times `factor`, give or take the fifth that is left to chance.
auto IsDamage(float factor) {
    // A factor of 0 leaves a range from -0.01 to 0.01, so the same matcher also demands that no
    // damage was done.
    return AllOf(Ge(80 * factor - 0.01f), Le(120 * factor + 0.01f));
}

// The bounds are 80% and 120% of attack * power * damage * 100 / (100 + defence left after
// penetration). For an attack of 20 against 50 that is 20 * 100 / 150 = 13.33, so 10.667 to 16. A
// penetration of 80 takes the defence to 0 and not below, which gives 16 to 24. An attack of 0
// still does 1.
TEST_F(HitTest, DamageFollowsTheFormula) {
    const struct {
        ActorStatus Attacker;
        float Power, Least, Most;
    } cases[] = {
        {{.Attack = 20}, 1, 10.667f, 16},
        {{.Attack = 20, .Penetrate = 80}, 1, 16, 24},
        {{.Attack = 20, .Damage = 1.5f, .Penetrate = 50}, 2, 48, 72},
        {{.Attack = 0}, 1, 1, 1},
    };
    const ActorStatus defender{.Defense = 50};
    for (const auto& [attacker, power, least, most] : cases) {
        // With 2000 draws the smallest and largest come within 1% of the true bounds, so both ends
        // are tested and not just the middle.
        std::vector<float> damages(2000);
        std::ranges::generate(damages, [&] { return GameUtil::CalcDamage(&attacker, power, &defender); });
        EXPECT_NEAR(std::ranges::min(damages), least, least / 100);
        EXPECT_NEAR(std::ranges::max(damages), most, most / 100);
    }
    EXPECT_EQ(GameUtil::CalcDamage(nullptr, 1, &defender), 0);
}

// A strength of 100 takes hold half the time, and a resistance of 100 halves that again to 0.25.
// Over 10000 tries the spread at a chance of 0.5 is about 0.005, so the tolerance of 0.02 leaves
// four times that.
TEST_F(HitTest, ResistanceLowersTheChanceOfASideEffect) {
    for (const auto& [strength, resistance, chance] : {std::tuple(0, 0, 0.0), {100, 0, 0.5}, {100, 100, 0.25}}) {
        int passed = 0;
        for (int i = 0; i < 10000; ++i) {
            passed += Actor::RateProp(static_cast<float>(strength), static_cast<float>(resistance)) ? 1 : 0;
        }
        EXPECT_NEAR(passed / 10000.0, chance, 0.02);
    }
}

TEST_F(HitTest, DirectionDefenceAndSwitchesDecideAHit) {
    enum class Defence { None, Dodge, Guard, Parry, LateParry, TiredParry, NoDamage };
    // The direction is the way the hit travels. The defender looks along Forward, so a hit
    // travelling Back meets its face and one travelling Forward lands in its back.
    const Vector3 front = Vector3::Back;
    // The two cases beside "behind" enclose the limit: their directions lie about 72.5 and 71.9
    // degrees from the defender's forward, and the second earns the factor of 1.5. NoGuard leaves
    // a parry working, while NoParry makes the hit land in full instead of falling back to a
    // block.
    const struct {
        const char* Name;
        Values Attacker;
        Defence Defender;
        Vector3 Direction;
        float Factor;
        bool Parried = false;
    } cases[] = {
        {"front", {}, Defence::None, front, 1},
        {"not quite behind", {}, Defence::None, {0.95f, 0, 0.3f}, 1},
        {"behind", {}, Defence::None, {0.95f, 0, 0.31f}, 1.5f},
        {"dodged", {}, Defence::Dodge, Vector3::Forward, 0},
        {"no dodge", {{"NoDodge", 1}}, Defence::Dodge, front, 1},
        {"blocked", {}, Defence::Guard, front, 0.1f},
        {"no guard", {{"NoGuard", 1}}, Defence::Guard, front, 1},
        {"pierced", {{"Penetrate", Certain}}, Defence::Guard, front, 1},
        {"parried", {}, Defence::Parry, front, 0, true},
        {"no guard, parried", {{"NoGuard", 1}}, Defence::Parry, front, 0, true},
        {"no parry", {{"NoParry", 1}}, Defence::Parry, front, 1},
        {"from the side", {}, Defence::Parry, Vector3::Right, 1},
        {"too late", {}, Defence::LateParry, front, 0.1f},
        {"too tired", {}, Defence::TiredParry, front, 0.1f},
        {"no damage", {}, Defence::NoDamage, front, 0},
        {"fire and cold", {{"Fire", Certain}, {"Cold", Certain}}, Defence::None, front, 1.65f},
    };
    for (const auto& [name, values, defence, direction, factor, parried] : cases) {
        SCOPED_TRACE(name);
        Actor* attacker = Fighter(2, {0, 0, 2}, 180, values);
        Actor* defender = Fighter(1, {});
        defender->ActionDodge = Action(1, R"({"Action": "Dodge"})");
        defender->ActionGuard = Action(1, defence == Defence::Guard ? "" : R"({"Action": "Parry"})");
        if (defence == Defence::Dodge) {
            defender->Dodge();
        } else if (defence == Defence::NoDamage) {
            defender->PlayActionOne(Action(1, R"({"Action": "NoDamage"})"));
        } else if (defence != Defence::None) {
            defender->GuardOn();
        }
        // The parry still works 17 frames after the guard goes up and is over after 19, when the
        // same guard merely blocks.
        RunFrames(defence == Defence::LateParry ? 19 : 17);
        // A parry needs 5 stamina and uses it up; with 4 the hit is blocked at a tenth of the
        // damage. It is set after the frames, right before the strike, so that the earlier actions
        // cannot change it.
        defender->Stamina = defence == Defence::TiredParry ? 4 : 5;

        EXPECT_THAT(Strike(attacker, defender, direction), IsDamage(factor));
        EXPECT_EQ(attacker->IsStun(), parried);
        EXPECT_EQ(defender->Stamina == 0, parried);
        // A parried or dodged hit does not push. NoDamage saves the HP but not the footing, so a
        // factor of 0 alone does not mean that the defender stays put.
        EXPECT_EQ(defender->DragMove == Vector3::Zero, parried || (defence == Defence::Dodge && factor == 0));
        // Both go at once, so that the next case starts without them standing in the same places.
        DestroyImmediate(attacker->Object());
        DestroyImmediate(defender->Object());
    }
}

TEST_F(HitTest, OnlyLightningGoesThroughAGuard) {
    Actor* attacker = Fighter(2, {0, 0, 2}, 180, {{"Lightning", Certain}, {"Poison", Certain}, {"Stun", Certain}});
    Actor* defender = Fighter(1, {});
    defender->GuardOn();
    Strike(attacker, defender, Vector3::Back);
    // The next line reads the first buff, so a wrong count has to end the test here.
    ASSERT_EQ(defender->Buffs.size(), 1u);
    const auto& lightning = dynamic_cast<const BuffLightning&>(*defender->Buffs[0]);
    EXPECT_NEAR(lightning.Step, 0.1, 1e-5);
    EXPECT_NEAR(lightning.Value, 30, 1e-4);

    // This one comes from behind, where the guard does not cover. Lightning strikes again too, yet
    // the count rises from one to three and not to four: the repeated effect adds no second entry.
    Strike(attacker, defender, Vector3::Forward);
    ASSERT_EQ(defender->Buffs.size(), 3u);
    EXPECT_TRUE(defender->IsStun());
    EXPECT_EQ(defender->Buffs[1]->Time(), 8);
    EXPECT_EQ(defender->Buffs[2]->Time(), 15);
    EXPECT_FALSE(defender->IsGuard());
}

TEST_F(HitTest, AHitInterruptsPushesAndSparesTheOwnTeam) {
    Actor* defender = Fighter(1, {});
    // The hit reaction is much shorter than the second that runs below, so it is over when the
    // guard is looked at again.
    defender->ActionHit = Action(0.2f);
    RunFrames(2);
    EXPECT_EQ(Strike(Fighter(1, {5, 0, 0}), defender, Vector3::Back), 0);

    // The guard is never released in this test. The hit from the side breaks it, and it returns by
    // itself once the reaction has ended.
    defender->GuardOn();
    Strike(Fighter(2, {9, 0, 0}), defender, Vector3::Right);
    EXPECT_FALSE(defender->IsGuard());
    RunSeconds(1);
    EXPECT_TRUE(defender->IsGuard());
    EXPECT_NEAR(defender->Pos().x, 0.19, 0.01);
}

// Orders given during a freeze are remembered, and the last one counts when it ends. The dodge
// afterwards checks the same state from another side: it costs 10 stamina if it starts, so 90
// means no guard and 100 means that it was refused.
TEST_F(HitTest, AfterAFreezeTheGuardIsAsTheLastOrderLeftIt) {
    using Order = void (Actor::*)();
    const struct {
        const char* Name;
        Order Before, During;
        bool Guarding;
    } cases[] = {
        {"released while frozen", &Actor::GuardOn, &Actor::GuardOff, false},
        {"pressed while frozen", &Actor::GuardOff, &Actor::GuardOn, true},
        {"held throughout", &Actor::GuardOn, nullptr, true},
        {"never pressed", &Actor::GuardOff, nullptr, false},
    };
    for (const auto& [name, before, during, guarding] : cases) {
        SCOPED_TRACE(name);
        Actor* hero = Fighter(1, {});
        hero->ActionDodge = Action(1);
        (hero->*before)();
        RunFrames(2);
        Actor::Stop(true);
        if (during) {
            (hero->*during)();
        }
        RunFrames(2);
        Actor::Stop(false);
        RunFrames(2);
        EXPECT_EQ(hero->IsGuard(), guarding);
        hero->Dodge();
        EXPECT_EQ(hero->Stamina, guarding ? 100 : 90) << "a dodge is refused only while guarding";
        DestroyImmediate(hero->Object());
    }
}

TEST_F(HitTest, ASwingStrikesEachTargetOncePerClipOrPeriod) {
    Actor* attacker = Fighter(1, {});
    Actor* near = Fighter(2, {0, 0, 1.1f}, 180);
    Actor* far = Fighter(2, {0, 0, 2.2f}, 180);
    // Both must stay within the blade's reach through several hits, so they are kept from moving.
    near->IsMovable = far->IsMovable = false;
    // This protection lasts 0.5 seconds and the first swing's attack ends at 0.3, so the far
    // target is missed by that swing and open to the second.
    far->PlayActionOne(Action(0.5f, R"({"Action": "NoHit"})"));
    RunFrames(2);

    const auto swing = Action(1.2f, R"({"Action": "Attack", "AttackPower": 2, "End": 0.3})");
    attacker->PlayActionOne(swing);
    RunSeconds(1);
    // One strike of power 2 takes 160 to 240 HP; a second within the same clip would bring the
    // loss to at least 320.
    EXPECT_THAT(1000 - near->HP, IsDamage(2));
    EXPECT_EQ(far->HP, 1000);
    attacker->PlayActionOne(swing);
    RunSeconds(1);
    EXPECT_THAT(1000 - far->HP, IsDamage(2));

    far->HP = 1000;
    attacker->Weapon->AttackDot = true;
    attacker->Weapon->AttackDotTime = 0.5f;
    // With a power of 0 each strike takes the minimum of 1, which makes the loss a count of
    // strikes. A clip of 1.2 seconds with a period of 0.5 strikes at 0, 0.5 and 1, hence 997.
    attacker->PlayActionOne(Action(1.2f, R"({"Action": "Attack", "AttackPower": 0})"));
    RunSeconds(2);
    EXPECT_EQ(far->HP, 997);
}

TEST_F(HitTest, AParryStunsTheAttackerFromInsideItsOwnClip) {
    Actor* attacker = Fighter(2, {0, 0, 1.5f}, 180);
    Actor* defender = Fighter(1, {});
    attacker->ActionStun = Action(8);
    defender->ActionGuard = Action(1, R"({"Action": "Parry"})");
    defender->GuardOn();
    // The attack and the move start at the same moment. The parry replaces the attacker's action
    // while that action is being played, and the move must not go on from there, so x stays
    // exactly 0.
    attacker->PlayActionOne(
        Action(1, R"({"Action": "Attack", "Start": 0.1}, {"Action": "Move", "Start": 0.1, "Move": [9, 0, 0]})"));
    // The stun begins about 0.1 seconds in and lasts 8, so the checks at 7.9 and 8.2 lie on either
    // side of its end.
    RunSeconds(7.9);
    EXPECT_EQ(defender->HP, 1000);
    EXPECT_EQ(attacker->Pos().x, 0);
    EXPECT_EQ(attacker->ActorState, ActorState::Stun);
    EXPECT_EQ(CountObjects("EffectParry"), 1);
    RunSeconds(0.3);
    EXPECT_EQ(attacker->ActorState, ActorState::Idle);
    EXPECT_EQ(CountObjects("EffectStun"), 0);
}

TEST_F(HitTest, ADeadEnemyLosesItsCollidersSinksAndIsRemoved) {
    // The reference turns false when the actor is destroyed, which makes the removal testable
    // without touching a dead pointer.
    const Ref<Actor> enemy = Fighter(2, {});
    enemy->IsEnemy = true;
    RunFrames(2);
    enemy->SubHP(1000);
    // Healing after death must not bring the enemy back.
    enemy->AddHP(5);
    EXPECT_TRUE(enemy->DoDie && enemy->NoHit());
    // The pointer dies with the enemy, so it is read no later than the check after 1.1 seconds.
    const Collider* hit = enemy->Object()->FindChild("Hit")->GetComponent<Collider>();
    RunSeconds(0.9);
    EXPECT_TRUE(hit->IsEnabled());
    RunSeconds(0.2);
    EXPECT_FALSE(hit->IsEnabled());
    RunSeconds(4.8);
    EXPECT_NEAR(enemy->Pos().y, -1.45, 0.05);
    RunSeconds(0.2);
    EXPECT_FALSE(enemy);
    EXPECT_TRUE(Actor::Actors.empty());
}

} // namespace
} // namespace Valdrenne::Game
