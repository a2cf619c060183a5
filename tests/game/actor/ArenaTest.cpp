/*
 * Stages fights between real actors in an arena and judges them by lost HP, buffs, stamina and
 * boss phases. A typical case clears the actors, adds new ones, runs a few frames so that they are
 * set up, starts an attack and counts the frames in which the victim is wounded. Dummies act when
 * told to, while monsters fight on their own. The random seed is shared state, so tests that
 * compare exact damage or whole fights set it themselves.
 */
#include "support/Arena.h"

#include "base/Format.h"
#include "game/actor/buff/BuffStun.h"
#include "game/actor/buff/ElementBuffs.h"
#include "game/actor/weapon/Projectile.h"
#include "game/rules/GameInput.h"
#include "game/stage/GamePlay.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>

#include <set>

namespace Valdrenne::Game {
namespace {

// Just the first value is written out and the rest count on from it, up to 110 for BladeWave. A
// name inserted in the middle would renumber those after it and make SetSkill equip other skills.
enum SkillID {
    Slash = 101,
    Cleave,
    ShieldBash,
    Whirlwind,
    Lunge,
    FireStrike,
    FrostSlam,
    ThunderSpin,
    VenomThrust,
    BladeWave
};

/// Fights between the game's own actors, from the button to the blade.
class ArenaTest : public testing::Test, protected Arena {
protected:
    // Makes a logged error fail whichever test caused it. Members are destroyed after this body
    // but before the Arena base, so errors from the arena's own teardown are not seen here.
    ~ArenaTest() override { EXPECT_THAT(log_.Errors(), testing::IsEmpty()); }

    static Actor::TimelinePtr Action(std::string_view name) {
        return Client::LoadAsset<Timeline>("Actor/Action", name);
    }

    /// Runs for a time, calling `eachFrame`, and counts the frames in which `victim` lost HP.
    int CountWounds(const Actor* victim, double seconds, const std::function<void()>& eachFrame = [] {}) {
        // The frame count rounds up: 1.5 seconds at 30 frames a second is 45 frames, and 0.01
        // seconds at 60 is still one. HP is read before the callback, so a loss inside it counts
        // too. Two blows in the same frame make one wound, and the victim has to outlive the run.
        int wounds = 0;
        for (int frame = 0; frame < seconds * FrameRate; ++frame) {
            const float before = victim->HP;
            eachFrame();
            RunFrames(1);
            wounds += victim->HP < before ? 1 : 0;
        }
        return wounds;
    }

    Testing::LogCapture log_;
};

TEST_F(ArenaTest, WhereABlowComesFromAndHowItIsMetDecideIt) {
    enum class Move { None, Guard, Parry, Dodge };
    enum class Outcome { Missed, Parried, Blocked, Hit, BackHit };
    using enum Outcome;
    struct Case {
        float HeroYaw;
        Move Defence;
        // A status field to set on the attacker, or null to leave its status alone.
        decltype(&ActorStatus::NoGuard) Switch;
        Outcome Expected;
    };
    // The hero at yaw 0 faces the monster. A guard covers 70 degrees but not 100, and at 180 the
    // blow counts as one in the back whatever the guard. NoGuard leaves a parry working, while
    // NoParry defeats both parry and guard. The undefended frontal hit has to stay first, because
    // the others are measured against it.
    const Case cases[] = {
        {0, Move::None, nullptr, Hit},
        {100, Move::None, nullptr, Hit},
        {180, Move::None, nullptr, BackHit},
        {0, Move::Guard, nullptr, Blocked},
        {70, Move::Guard, nullptr, Blocked},
        {100, Move::Guard, nullptr, Hit},
        {180, Move::Guard, nullptr, BackHit},
        {0, Move::Parry, nullptr, Parried},
        {180, Move::Parry, nullptr, BackHit},
        {0, Move::Dodge, nullptr, Missed},
        {0, Move::Guard, &ActorStatus::NoGuard, Hit},
        {0, Move::Parry, &ActorStatus::NoGuard, Parried},
        {0, Move::Guard, &ActorStatus::NoParry, Hit},
        {0, Move::Parry, &ActorStatus::NoParry, Hit},
        {0, Move::Dodge, &ActorStatus::NoDodge, Hit},
    };
    float plainHit = 0;
    for (const Case& test : cases) {
        SCOPED_TRACE(Format("case {0}", &test - cases));
        RemoveActors();
        Actor* hero = AddHero({}, test.HeroYaw);
        Actor* monster = AddDummy(Swordsman, {0, 0, 1.8f});
        RunFrames(2);
        if (test.Switch) {
            monster->Status.*test.Switch = 1;
        }
        monster->AIPlayAction(Action("SwordsmanSlash"), "", 0);
        if (test.Defence == Move::Guard) {
            hero->GuardOn();
        }
        // Guard and parry are the same call and differ in timing: a guard is up from the start, a
        // parry is raised here, shortly before the blade arrives. A change to the timing of the
        // slash needs a change here.
        RunSeconds(0.52);
        if (test.Defence == Move::Parry) {
            hero->GuardOn();
        } else if (test.Defence == Move::Dodge) {
            hero->Dodge();
        }
        // Seeded after the defence has begun, so that random draws made earlier in a case cannot
        // shift the roll for the blow.
        Random::SetSeed(1);
        RunSeconds(0.4);

        // The table begins with a plain hit, and the seed gives every case the same roll.
        const float lost = hero->MaxHP - hero->HP;
        plainHit = &test == cases ? lost : plainHit;
        // Shares of the plain hit: if that took 40 HP, a block would cost 4 and a hit in the back
        // 60.
        const std::map<Outcome, float> shares{{Missed, 0}, {Parried, 0}, {Blocked, 0.1f}, {Hit, 1}, {BackHit, 1.5f}};
        EXPECT_NEAR(lost / plainHit, shares.at(test.Expected), 0.01f);
        EXPECT_EQ(monster->IsStun(), test.Expected == Parried);
    }
}

TEST_F(ArenaTest, EverySkillStrikesWithinItsReachAndNoFurtherAtAnyFrameRate) {
    struct Case {
        SkillID Skill;
        float Near, Far, Beyond;
    };
    // Near and Far must both be hit, and so must the point halfway, which would reveal a gap in
    // the middle: Slash is tried at 1, 1.75 and 2.5, then has to miss at 3.4.
    const Case cases[] = {{Slash, 1, 2.5f, 3.4f},     {Cleave, 1, 2.5f, 3.4f},      {ShieldBash, 1, 2.4f, 3.4f},
                          {Whirlwind, 1, 2.3f, 3.2f}, {Lunge, 1, 5.2f, 6.5f},       {FireStrike, 1, 4, 5},
                          {FrostSlam, 1, 6.5f, 7.6f}, {ThunderSpin, 1, 2.3f, 3.2f}, {VenomThrust, 1, 5.2f, 6.5f},
                          {BladeWave, 1, 12, 15.5f}};
    for (const double rate : {30, 60, 144}) {
        FrameRate = rate;
        for (const Case& test : cases) {
            for (const float distance : {test.Near, (test.Near + test.Far) / 2, test.Far, test.Beyond}) {
                RemoveActors();
                SetSkill(SlotID::Attack2, test.Skill);
                Actor* hero = AddHero();
                const Actor* dummy = AddDummy(Swordsman, {0, 0, distance});
                RunFrames(2);
                hero->Attack2();
                // The exact comparison of floats works because the distance is a copy of the
                // table's own value. A hit is expected at the three other distances.
                EXPECT_EQ(CountWounds(dummy, 1.5) > 0, distance != test.Beyond)
                    << "skill " << test.Skill << " at " << distance << ", " << rate << " frames a second";
                // The skill must also be over within the 1.5 seconds.
                EXPECT_FALSE(hero->IsPlayingAction(false));
            }
        }
    }
}

TEST_F(ArenaTest, SkillsLeaveTheirStunOrElement) {
    // Pointers to instances of one member template let a single loop ask for a different buff per
    // skill.
    const std::pair<SkillID, bool (Actor::*)() const> cases[] = {{ShieldBash, &Actor::HavBuff<BuffStun>},
                                                                 {FireStrike, &Actor::HavBuff<BuffFire>},
                                                                 {FrostSlam, &Actor::HavBuff<BuffCold>},
                                                                 {ThunderSpin, &Actor::HavBuff<BuffLightning>},
                                                                 {VenomThrust, &Actor::HavBuff<BuffPoison>}};
    for (const auto& [skill, afflicted] : cases) {
        SetSkill(SlotID::Attack3, skill);
        // With even odds, twenty attempts in a row fail about once in a million runs, so a failure
        // here points to the skill rather than to luck.
        bool taken = false;
        // Each takes hold about every other time.
        for (int attempt = 0; attempt < 20 && !taken; ++attempt) {
            // New actors for each attempt, so that damage or an action from the last one does not
            // carry over.
            RemoveActors();
            Actor* hero = AddHero();
            const Actor* dummy = AddDummy(Swordsman, {0, 0, 2});
            RunFrames(2);
            hero->Attack3();
            taken = RunUntil([&] { return (dummy->*afflicted)(); }, 1.2);
        }
        EXPECT_TRUE(taken) << "skill " << skill;
    }
}

TEST_F(ArenaTest, FireAndColdExcludeEachOtherAndTakeTheirEffectsWithThem) {
    Actor* dummy = AddDummy(Swordsman, {});
    RunFrames(1);
    BuffFire::Add(dummy, 1, 1, 1);
    // Refused, because the fire has a second to run. Poison is no rival of fire and joins it.
    BuffCold::Add(dummy, 5, 1, 1);
    BuffPoison::Add(dummy, 5, 1, 1, 4);
    EXPECT_TRUE(dummy->Object()->FindInTree("EffectFire"));
    EXPECT_FALSE(dummy->Object()->FindInTree("EffectCold"));
    EXPECT_TRUE(dummy->Object()->FindInTree("EffectPoison"));
    // Outlasts the fire, after which the same cold is accepted.
    RunSeconds(1.1);
    BuffCold::Add(dummy, 5, 1, 1);
    EXPECT_FALSE(dummy->Object()->FindInTree("EffectFire"));
    EXPECT_TRUE(dummy->Object()->FindInTree("EffectCold"));
}

TEST_F(ArenaTest, ThePressedComboLandsThreeBlowsAndTheSwordServesAfterAWave) {
    SetSkill(SlotID::Attack2, BladeWave);
    Actor* hero = AddHero();
    const Actor* dummy = AddDummy(Swordsman, {0, 0, 2});
    RunFrames(2);
    hero->Attack2();
    EXPECT_EQ(CountWounds(dummy, 1), 1);

    // Read after the wave, so that its cost stays out of the sum below.
    const float stamina = hero->Stamina;
    // The button is pressed in every frame, yet three blows cost 15 in all, 5 apiece: presses that
    // do not start a blow must not spend stamina.
    EXPECT_EQ(CountWounds(dummy, 1.25, [&] { hero->Attack1(); }), 3);
    EXPECT_FLOAT_EQ(stamina - hero->Stamina, 15);
}

TEST_F(ArenaTest, AHeldKeyLetsAnAttackAimAndThenLeadsOn) {
    // The hero looks along {1, 0, 1} and the dummy stands 90 degrees to his right, about 1.7 away,
    // so the blow lands only if the attack turns him.
    Actor* hero = AddHero({}, 45);
    const Actor* dummy = AddDummy(Swordsman, {1.2f, 0, -1.2f});
    // The component is disabled as it is added, and its playing flag, hero and Instance are set by
    // hand before the input object exists.
    auto* play = CreateObject("GamePlay")->AddComponent<GamePlay>([](GamePlay& idle) { idle.SetEnabled(false); });
    play->SetPlaying(true);
    play->Hero = hero;
    GamePlay::Instance = play;
    SceneObject* input = CreateObject("Input")->AddComponent<GameInput>()->Object();
    RunFrames(2);

    input->Send("OnMove", Vector2{0, 1});
    input->Send("OnAttack1");
    EXPECT_EQ(CountWounds(dummy, 0.4), 1);
    RunSeconds(0.6);
    // A second after the press he has turned from the dummy back to the direction of the held key.
    EXPECT_LT(Angle(hero->Object()->Forward(), {1, 0, 1}), 2);
}

TEST_F(ArenaTest, WithoutStaminaTheHeroCanOnlyGuard) {
    SetSkill(SlotID::Attack2, Whirlwind);
    SetSkill(SlotID::Attack3, Lunge);
    Actor* hero = AddHero();
    Actor* monster = AddDummy(Swordsman, {0, 0, 1.8f});
    RunFrames(2);
    monster->AIPlayAction(Action("SwordsmanSlash"), "", 0);
    // The same moment at which a raised guard parries this slash in the test of defences above.
    RunSeconds(0.52);
    // Leaves exactly 4, one less than the 5 that a blow of the combo costs.
    hero->UseStamina(hero->Stamina - 4);
    for (const auto press : {&Actor::Attack1, &Actor::Attack2, &Actor::Attack3, &Actor::Dodge}) {
        (hero->*press)();
        EXPECT_FALSE(hero->IsPlayingAction(false));
        EXPECT_FLOAT_EQ(hero->Stamina, 4);
    }

    hero->GuardOn();
    EXPECT_EQ(CountWounds(hero, 0.4), 1);
    EXPECT_FALSE(monster->IsStun()) << "in time for a parry, but too tired";
    // A blocked blow lets a tenth through, so a fifth of the attack leaves room for the roll and
    // still tells a block from a full hit.
    EXPECT_GT(hero->HP, hero->MaxHP - monster->Status.Attack * 0.2f);
}

TEST_F(ArenaTest, EveryAttackOfAMonsterLandsAfterAWindUp) {
    struct Case {
        MonsterID Monster;
        const char* Action;
        float Reach;
        // Attacks made for a distance override this: LichShards and LichHail are tried from 3.4
        // on.
        float Nearest = 1;
    };
    const Case cases[] = {{Swordsman, "SwordsmanSlash", 2.2f},
                          {Swordsman, "SwordsmanChop", 2.2f},
                          {ShieldBearer, "ShieldBearerSmash", 2.2f},
                          {ShieldBearer, "ShieldBearerCharge", 2.2f},
                          {Archer, "ArcherShoot", 6.5f},
                          {Caster, "CasterBolt", 6.5f},
                          {Caster, "CasterNova", 2.6f},
                          {Beast, "BeastBite", 2},
                          {Beast, "BeastPounce", 4.4f},
                          {Warden, "WardenSweep", 3.6f},
                          {Warden, "WardenDoubleSweep", 3.6f},
                          {Warden, "WardenSmash", 3.6f},
                          {Warden, "WardenQuake", 3.6f},
                          {Lich, "LichReap", 3.4f},
                          {Lich, "LichNova", 3.4f},
                          {Lich, "LichRift", 9},
                          {Lich, "LichShards", 9, 3.4f},
                          {Lich, "LichHail", 9, 3.4f}};
    for (const Case& test : cases) {
        for (const float distance : {test.Nearest, test.Reach}) {
            SCOPED_TRACE(Format("{0} at {1}", test.Action, distance));
            RemoveActors();
            const Actor* hero = AddHero();
            Actor* monster = AddDummy(test.Monster, {0, 0, distance}, 150);
            RunFrames(2);
            monster->AIPlayAction(Action(test.Action), "", 0);
            // The two counts follow on in one fight: no wound in the first 0.4 seconds, which
            // leaves time to react, then at least one in the next 1.5.
            EXPECT_EQ(CountWounds(hero, 0.4), 0);
            EXPECT_GT(CountWounds(hero, 1.5), 0);
        }
    }
}

TEST_F(ArenaTest, EveryMonsterClosesInAndKeepsAttacking) {
    for (const MonsterID id : {Swordsman, ShieldBearer, Archer, Beast, Caster, Warden, Lich}) {
        RemoveActors();
        Actor* hero = AddHero();
        // Enough HP for a hero who never defends himself to last the 20 seconds.
        hero->HP = 10'000;
        AddMonster(id, {0, 0, 12});
        EXPECT_GE(CountWounds(hero, 20), 3) << "monster " << id;
    }
}

TEST_F(ArenaTest, TheShieldBearerGuardsHisFrontBetweenAttacks) {
    Actor* hero = AddHero();
    const Actor* bearer = AddMonster(ShieldBearer, {0, 0, 2});
    // An assertion, since the blow below proves nothing unless the guard is up.
    ASSERT_TRUE(RunUntil([&] { return bearer->IsGuard(); }, 5));
    hero->Attack1();
    EXPECT_EQ(CountWounds(bearer, 0.6), 1);
    // A block costs a tenth of the attack; the limit of 0.15 allows for the roll.
    EXPECT_LT(bearer->MaxHP - bearer->HP, hero->Status.Attack * 0.15f);
}

TEST_F(ArenaTest, ABossBelowHalfItsHPPausesOnceAndFightsOnStronger) {
    for (const MonsterID id : {Warden, Lich}) {
        SCOPED_TRACE(Format("boss {0}", static_cast<int>(id)));
        RemoveActors();
        Actor* hero = AddHero();
        hero->HP = 10'000;
        Actor* boss = AddMonster(id, {0, 0, 6});
        RunFrames(2);
        const float attack = boss->Status.Attack;
        // HP is written directly, to put the boss just above the threshold, where five seconds
        // must change nothing.
        boss->HP = boss->MaxHP * 0.51f;
        RunSeconds(5);
        EXPECT_EQ(boss->BossPhase, 1);

        boss->HP = boss->MaxHP * 0.49f;
        ASSERT_TRUE(RunUntil([&] { return boss->BossPhase == 2; }, 4));
        // The pause: for two seconds after the change no attack may begin.
        EXPECT_FALSE(RunUntil([&] { return boss->IsPlayingAction("Attack", false); }, 2));
        EXPECT_GE(CountWounds(hero, 20), 3);
        // Compared after 20 more seconds of fighting, so a second increase would show up as more
        // than 1.5 times.
        EXPECT_FLOAT_EQ(boss->Status.Attack, attack * 1.5f);
    }
}

TEST_F(ArenaTest, ARainOfBlowsDoesNotKeepABossFromStrikingBack) {
    for (const MonsterID id : {Warden, Lich}) {
        RemoveActors();
        Actor* hero = AddHero();
        Actor* boss = AddMonster(id, {0, 0, 2});
        hero->HP = boss->HP = 10'000;
        // In each frame the hero gets his stamina back, is put 2 units in front of the boss and
        // strikes, so neither tiredness nor being pushed away can thin out the blows.
        const int wounds = CountWounds(hero, 15, [&] {
            hero->Stamina = 100;
            hero->Object()->SetPosition(boss->Pos() + boss->Object()->Forward() * 2);
            hero->Attack1();
        });
        EXPECT_GE(wounds, 3) << "boss " << id;
        // Proves that the blows did land; otherwise the boss striking back would mean little.
        EXPECT_LT(boss->HP, 9'900) << "boss " << id;
    }
}

TEST_F(ArenaTest, OnlyABlowThatIsMarkedOnTheFloorBreaksTheGuard) {
    const std::pair<MonsterID, const char*> cases[] = {{Warden, "EffectQuakeWarning"}, {Lich, "EffectIceNovaWarning"}};
    for (const auto& [id, warning] : cases) {
        RemoveActors();
        Actor* hero = AddHero();
        const Actor* boss = AddMonster(id, {0, 0, 2.5f});
        RunFrames(2);
        hero->GuardOn();
        // Collects the two kinds of blow, with and without a warning on the floor. The loop ends
        // when both were seen, or gives up after 90 seconds.
        std::set<bool> met;
        for (int frame = 0; frame < 90 * FrameRate && met.size() < 2; ++frame) {
            // Refilled before each frame, so the loss measured below belongs to that frame alone.
            hero->HP = hero->MaxHP;
            hero->Object()->SetPosition(boss->Pos() + boss->Object()->Forward() * 2.5f);
            hero->Object()->LookAt(boss->Pos());
            // The short time comes to a single frame. Wounds taken while the hero is cold are
            // passed over, because the buff drains HP as well and would look like a weak blow.
            if (CountWounds(hero, 0.01) > 0 && !hero->HavBuff<BuffCold>()) {
                const bool warned = boss->Object()->FindInTree(warning) != nullptr;
                // A blocked blow costs about a tenth of the attack and an unblocked one about all
                // of it, so half separates them.
                EXPECT_EQ(hero->MaxHP - hero->HP > boss->Status.Attack * 0.5f, warned) << warning;
                met.insert(warned);
            }
        }
        EXPECT_EQ(met.size(), 2) << warning;
    }
}

TEST_F(ArenaTest, AMonsterThatSeesTheHeroAlertsAMateWhoComesRoundTheWall) {
    Actor* mate = AddMonster(Swordsman, {20, 0, 21.5f});
    const Actor* stranger = AddMonster(Swordsman, {8, 0, 28}, 0);
    const Actor* hero = AddHero({20, 0, 13});
    RunSeconds(1);
    EXPECT_FALSE(mate->HasTarget()) << "the wall hides the hero";

    // The archer has a clear view of the hero and stands about 5.6 from the mate but 19 from the
    // stranger, who must not be alerted.
    AddDummy(Archer, {25, 0, 19});
    EXPECT_TRUE(RunUntil([&] { return mate->HasTarget(); }, 0.5));
    EXPECT_TRUE(RunUntil([&] { return hero->HP < hero->MaxHP; }, 8));
    EXPECT_FALSE(stranger->HasTarget());
}

TEST_F(ArenaTest, AWoundedBossEntersHisSecondPhaseOnceAndFightsOn) {
    for (const MonsterID id : {Warden, Lich}) {
        SCOPED_TRACE(id);
        RemoveActors();
        Actor* hero = AddHero();
        hero->HP = 10'000;
        Actor* boss = AddMonster(id, {0, 0, 6});
        const float attack = boss->Status.Attack;
        // Down to 70 percent, which is not enough. The second loss leaves 40 percent and crosses
        // the half.
        boss->SubHP(boss->MaxHP * 0.3f);
        EXPECT_FALSE(RunUntil([&] { return boss->BossPhase == 2; }, 6));

        boss->SubHP(boss->MaxHP * 0.3f);
        EXPECT_TRUE(RunUntil([&] { return boss->BossPhase == 2; }, 5));
        EXPECT_GE(CountWounds(hero, 20), 3);
        EXPECT_FLOAT_EQ(boss->Status.Attack, attack * 1.5f);
        EXPECT_TRUE(RunUntil([&] { return boss->Status.NoParry != 0; }, 60)) << "the attack that only a dodge escapes";
    }
}

TEST_F(ArenaTest, AnActorMayBeDestroyedAtAnyMomentOfAFight) {
    SetSkill(SlotID::Attack2, BladeWave);
    // Thirteen moments, from frame 5 to frame 89, so that the destruction falls into different
    // stages of the swing, the wave and the monsters' attacks.
    for (int frames = 5; frames < 90; frames += 7) {
        for (const bool heroGoes : {false, true}) {
            Actor* hero = AddHero();
            std::vector<Actor*> monsters{AddMonster(Swordsman, {1, 0, 1.5f}), AddMonster(Archer, {0, 0, 7}),
                                         AddMonster(Caster, {-2, 0, 1})};
            RunFrames(1);
            // Burning adds running buffs and their effects to what has to be cleaned up.
            for (Actor* actor : Actor::Actors) {
                BuffFire::Add(actor, 5, 0.2f, 1);
            }
            hero->Attack2();
            RunFrames(frames);
            for (const Actor* actor : heroGoes ? std::vector{hero} : monsters) {
                Destroy(actor->Object());
            }
            RunSeconds(0.5);
            RemoveActors();
            RunFrames(2);
            // Whatever the fighters launched or trailed has to be gone with them.
            EXPECT_FALSE(Scene::FindComponent<Projectile>());
            EXPECT_FALSE(Scene::Find("Trail"));
        }
    }
}

/// The position, HP and stamina of every actor, after each frame of a brawl.
std::vector<float> RecordBrawl(int seed) {
    // A local arena, so that a recording starts in a new world and leaves nothing behind for the
    // next. The seed is set before the actors are added, which covers any random draws made in
    // adding them.
    Arena arena;
    Random::SetSeed(seed);
    Actor* hero = Arena::AddHero();
    for (const int id : {Arena::Swordsman, Arena::ShieldBearer, Arena::Archer, Arena::Caster}) {
        // The archer stands at x 0 and the others at twice the difference between their id and
        // his, so no two share a place.
        Arena::AddMonster(id, {static_cast<float>(id - Arena::Archer) * 2, 0, 5});
    }
    std::vector<float> record;
    for (int frame = 0; frame < 20 * 60; ++frame) {
        hero->Attack1();
        arena.RunFrames(1);
        // A missing actor shortens the record, so a death at a different frame shows up as well as
        // a different position.
        for (const Actor* actor : Actor::Actors) {
            record.insert(record.end(), {actor->Pos().x, actor->Pos().y, actor->Pos().z, actor->HP, actor->Stamina});
        }
    }
    return record;
}

TEST(ArenaReplayTest, ASeedRepeatsAFightExactly) {
    const std::vector<float> first = RecordBrawl(7);
    EXPECT_TRUE(RecordBrawl(7) == first);
    // Without this, a fight that ignored the seed would pass too.
    EXPECT_FALSE(RecordBrawl(8) == first);
}

} // namespace
} // namespace Valdrenne::Game
