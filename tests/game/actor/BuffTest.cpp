/*
 * Adds buffs to fighters directly and checks how they combine, tick, spread and end. The first
 * test tries ordered pairs against a small set of rules; the others follow chosen buffs frame by
 * frame. An actor keeps its buffs sorted by falling order, and that order decides which one tints
 * it and which one ticks first.
 */
#include "game/actor/Sparring.h"
#include "game/actor/buff/BuffStun.h"
#include "game/actor/buff/ElementBuffs.h"
#include "game/actor/buff/MonsterBuffs.h"
#include "game/actor/buff/PickupBuffs.h"

namespace Valdrenne::Game {
namespace {

using BuffTest = Sparring;

TEST_F(BuffTest, BuffsRefuseReplaceOrJoinEachOther) {
    const std::map<std::string, std::function<void(Actor*)>> add{
        {"stun", [](Actor* actor) { BuffStun::Add(actor, 5); }},
        {"fire", [](Actor* actor) { BuffFire::Add(actor, 5, 1, 1); }},
        {"cold", [](Actor* actor) { BuffCold::Add(actor, 5, 1, 1); }},
        {"lightning", [](Actor* actor) { BuffLightning::Add(actor, 5, 1, 1); }},
        {"poison", [](Actor* actor) { BuffPoison::Add(actor, 5, 1, 1, 0); }},
        {"heal", [](Actor* actor) { BuffAddHP::Add(actor, 5, 1, 1); }},
        {"breath", [](Actor* actor) { BuffAddStamina::Add(actor, 5, 1, 1); }},
        {"attack", [](Actor* actor) { BuffAddAttack::Add(actor, 5, 2); }},
        {"defence", [](Actor* actor) { BuffAddDefence::Add(actor, 5, 2); }},
        {"phase1", BuffBossPhaseType1::Add},
        {"phase2", BuffBossPhaseType2::Add},
        {"noguard", [](Actor* actor) { BuffNoGuard::Add(actor, 5); }},
        {"noparry", [](Actor* actor) { BuffNoParry::Add(actor, 5); }},
    };
    // A plain substring search, so a new buff name must not be part of another word in these
    // lists.
    const auto among = [](const std::string& name, std::string_view names) { return names.find(name) != names.npos; };
    const std::string_view ailments = "stun fire cold lightning poison";
    const std::string_view boosts = "heal breath attack defence";

    for (const auto& [first, addFirst] : add) {
        for (const auto& [second, addSecond] : add) {
            // An ailment, noguard or noparry is not taken twice, and fire and cold shut each other
            // out whichever comes first. Two equal phase buffs are neither refused nor replaced,
            // so both stay.
            const bool refused = (first == second && (among(first, ailments) || among(first, "noguard noparry"))) ||
                                 (among(first, "fire cold") && among(second, "fire cold"));
            // The rule for phases runs one way: an ailment pushes out a phase buff, but a phase
            // added after an ailment joins it.
            const bool replaced = (among(first, boosts) && among(second, boosts)) ||
                                  (among(first, "phase1 phase2") && among(second, ailments));
            Actor* actor = Fighter(2, {});
            addFirst(actor);
            // Holding the pointer keeps the first buff alive after its removal, so the second
            // cannot reuse its address and pass for it.
            const std::shared_ptr<Buff> held = actor->Buffs.at(0);
            addSecond(actor);
            EXPECT_EQ(actor->Buffs.size(), refused || replaced ? 1u : 2u) << first << ", then " << second;
            // Refusal and replacement both leave one buff; this tells which of the two it is.
            EXPECT_EQ(std::ranges::count(actor->Buffs, held), replaced ? 0 : 1) << first << ", then " << second;
            EXPECT_GE(actor->Buffs.front()->Order(), actor->Buffs.back()->Order());
        }
    }
}

TEST_F(BuffTest, TheStatusAndTintFollowTheBuffsAndOneExpiresAFrame) {
    Actor* actor = Fighter(2, {}, 0, {{"Defense", 10}});
    BuffAddAttack::Add(actor, 0.5f, 2);
    BuffCold::Add(actor, 0.5f, 1, 7);
    ActorColor color;
    actor->UpdateColorBuff(color);
    EXPECT_EQ(color.EffectPow, 0.4f);

    BuffBossPhaseType2::Add(actor);
    color = {};
    actor->UpdateColorBuff(color);
    EXPECT_EQ(color.EffectPow, ActorColor().EffectPow) << "only the first buff tints";
    // Both factors apply: 100 * 2 * 1.5 = 300. When the attack buff is gone, 150 remains.
    EXPECT_EQ(actor->Status.Attack, 300);
    EXPECT_NEAR(actor->ActionSpeed(), 0.2, 1e-6);
    EXPECT_EQ(CountObjects("EffectCold"), 2);

    RunFrames(1);
    EXPECT_EQ(actor->HP, 993) << "cold bites at once";
    // Attack and cold both run out in the second of these frames, at 0.6 seconds, but one is
    // removed then and the other in the next frame.
    RunFrames(2, 0.3);
    EXPECT_EQ(actor->Buffs.size(), 2u);
    RunFrames(1);
    EXPECT_EQ(actor->Status.Attack, 150);
    EXPECT_EQ(actor->ActionSpeed(), 1);
    EXPECT_EQ(CountObjects("EffectCold") + CountObjects("EffectBuffAddAttack"), 0);

    // The poison pushes out the phase buff, yet the immunity to hit motions that came with it
    // remains.
    BuffPoison::Add(actor, 1, 1, 1, 0);
    EXPECT_EQ(actor->Status.Defense, 8);
    EXPECT_TRUE(actor->NoHitMotion()) << "it outlasts its buff";
}

TEST_F(BuffTest, ATickOnTheEndTimeDoesNotHappen) {
    Actor* actor = Fighter(1, {});
    actor->HP = 1;
    BuffAddHP::Add(actor, 30, 0.5f, 2.5f);
    RunFrames(124, 0.25);
    // Thirty seconds hold 60 ticks of half a second, but the one due at 30 falls on the end and is
    // dropped: 59 * 2.5 = 147.5.
    EXPECT_EQ(actor->HP, 1 + 147.5f);
}

TEST_F(BuffTest, PoisonSpreadsToTeamMatesInsideItsDistance) {
    Actor* carrier = Fighter(2, {});
    Actor* near = Fighter(2, {3.9f, 0, 0});
    // Exactly at the distance of 4, which no longer counts as inside.
    Actor* far = Fighter(2, {-4, 0, 0});
    Actor* enemy = Fighter(1, {0, 0, 2});
    BuffPoison::Add(carrier, 5, 1, 1, 4);
    RunSeconds(1.1);
    ASSERT_TRUE(near->HavBuff<BuffPoison>());
    // The mate gets a full 5 seconds of his own, not the 4 or so that the carrier has left.
    EXPECT_GT(near->Buffs[0]->MoveTime(), 4.8f);
    EXPECT_TRUE(far->Buffs.empty() && enemy->Buffs.empty());
}

TEST_F(BuffTest, ATickThatKillsEndsTheOtherBuffsOnceWithoutTheirTick) {
    struct Counting final : Buff {
        int Updates = 0;
        int Ends = 0;
        void OnUpdate(Actor&) override { ++Updates; }
        void OnEnd(Actor&) override { ++Ends; }
    };
    // Once with time to spare and once already due to end, so that neither path ends the buff
    // twice or skips its end.
    for (const float time : {9.0f, 0.0f}) {
        Actor* actor = Fighter(2, {});
        const auto behind = std::make_shared<Counting>();
        behind->SetTime(time);
        actor->AddBuff(behind);
        BuffCold::Add(actor, 5, 1, 5000);
        RunFrames(2);
        EXPECT_TRUE(actor->IsDead());
        EXPECT_EQ(behind->Updates, 0);
        EXPECT_EQ(behind->Ends, 1);
        // A dead actor takes no new buffs.
        BuffStun::Add(actor, 1);
        EXPECT_TRUE(actor->Buffs.empty());
        EXPECT_EQ(CountObjects("EffectCold"), 0);
    }
}

} // namespace
} // namespace Valdrenne::Game
