/*
 * Checks how button presses become skills for a hero with equipment: what the gear adds, when a
 * press starts, cuts or continues an action, and what it costs. The fixture writes action and item
 * files, fills the tables and the player's data, and starts the hero from them. Tests then press
 * buttons at chosen times of the slash and read the playing action's name, the stamina and the
 * attack.
 */
#include "game/actor/Sparring.h"

namespace Valdrenne::Game {
namespace {

/// A hero with a two-step slash on the first button, whose window also leads into the thrust on the second.
class SkillTest : public Sparring {
protected:
    static constexpr int Slash = 101;
    static constexpr int Thrust = 102;

    // The order matters: files are written before they are mounted, and tables, skills, items and
    // the hand are ready before HeroStart uses them. The hero's body is already there, since
    // members are initialised before this runs.
    SkillTest() {
        // Presses are taken from 0.2 to 0.4 seconds, the combo is decided at 0.5, and from 0.8
        // another skill may cut in.
        Folder.Write(
            "Actor/Action/Slash.json",
            ActionText(1, R"({"Action": "ComboCheck", "Start": 0.2, "End": 0.4}, {"Action": "Skip", "Start": 0.8})",
                       R"({"Action": "Combo", "Time": 0.5, "ComboSkillID": 102},
                                   {"Action": "Combo", "Time": 0.5, "ComboSkillID": 101, "ComboAction": "Actor/Action/Slash2"})"));
        Folder.Write("Actor/Action/Slash2.json", ActionText(1));
        Folder.Write("Actor/Action/Thrust.json", ActionText(1));
        // The sword is given a position of its own, so that the test can tell whether it is reset
        // when the hero takes it in hand.
        Folder.Write("Item/Sword.json", R"({"Position": 9, "Components": {"Weapon": {"ID": 7}, "AttackPoint": {}}})");
        MountFiles();

        Tables::Instance().TableSkill.Load(R"([{"ID": 101, "Action": "Slash"}, {"ID": 102, "Action": "Thrust"}])");
        Tables::Instance().TableItem.Load(R"([{"ID": 1, "Model": "Sword"}])");
        AddValue("Skill", Slash, "Attack", 30);
        // At level 3 the thrust costs 10 + 3 * 2 = 16 stamina. The slash has no such row and costs
        // 5.
        AddValue("Skill", Thrust, "NeedStamina", 10, 2);
        App->GameData.Skills = {{.ID = Slash, .Slot = SlotID::Attack1},
                                {.ID = Thrust, .Slot = SlotID::Attack2, .Level = 3}};
        App->GameData.Items = {{.ID = 1,
                                .Slot = SlotID::Weapon,
                                .Values = {{.Value = ValueType::HP, .Base = 200},
                                           {.Value = ValueType::Stamina, .Base = 50},
                                           {.Value = ValueType::Move, .Base = 150}}}};

        Hero->IsMy = true;
        Hero->WeaponPoint = CreateObject("Hand", Hero->Object());
        Hero->HeroStart();
        RunFrames(2);
    }

    std::string_view Playing() const { return Hero->ActorAction ? Hero->ActorAction->Action->Name() : ""; }

    Actor* Hero = Place(1, {}, 0);
};

TEST_F(SkillTest, TheHeroStartsWithWhatHeWears) {
    EXPECT_EQ(Hero->HP, 200);
    // A move value of 150 would mean a speed of 15, as the fighter on the next line has; the hero
    // is held to 10.
    EXPECT_EQ(Hero->MaxMoveSpeed, 10);
    EXPECT_EQ(Fighter(2, {9, 0, 0}, 0, {{"Move", 100}})->MaxMoveSpeed, 15);
    EXPECT_EQ(Hero->Weapon->ID, 7);
    EXPECT_EQ(Hero->Weapon->Object()->LocalPosition(), Vector3::Zero);
    // One belongs to the blade of the body and one to the sword.
    EXPECT_EQ(Hero->AttackPoints.size(), 2u);
}

TEST_F(SkillTest, ASkillCountsWhileItPlaysAndPressesOutsideItsWindowsAreDropped) {
    Hero->Attack1();
    EXPECT_EQ(Hero->Status.Attack, 30);
    RunSeconds(0.1);
    // At 0.1 seconds neither the combo window nor the skip has opened, so both presses are lost:
    // the slash plays on, and its own 5 is all the stamina spent.
    Hero->Attack2();
    Hero->Dodge();
    RunSeconds(0.8);
    EXPECT_EQ(Playing(), "Slash");
    EXPECT_EQ(Hero->Stamina, 45);
    RunSeconds(0.2);
    EXPECT_EQ(Hero->Status.Attack, 0);

    Hero->Attack1();
    RunSeconds(0.9);
    // Now 0.9 seconds in, past the start of the skip, the thrust takes over at once, and the
    // attack of 30 goes with the slash.
    Hero->Attack2();
    EXPECT_EQ(Playing(), "Thrust");
    EXPECT_EQ(Hero->Status.Attack, 0);
}

TEST_F(SkillTest, TheLastPressInTheWindowChoosesTheCombo) {
    using Press = void (Actor::*)();
    // A press replaces the one before it even if it leads nowhere: the third button has no skill,
    // and raising the guard also drops the combo. Stamina must cover the next step after the slash
    // is paid, so 21 - 5 = 16 is just enough for the thrust and 20 - 5 = 15 is not.
    const struct {
        float Stamina;
        std::vector<Press> Presses;
        std::string_view Next;
        float StaminaLeft;
    } cases[] = {
        {50, {&Actor::Attack2, &Actor::Attack1}, "Slash2", 40},
        {50, {&Actor::Attack1, &Actor::Attack2}, "Thrust", 29},
        {50, {&Actor::Attack1, &Actor::Attack3}, "Slash", 45},
        {50, {&Actor::Attack1, &Actor::GuardOn, &Actor::GuardOff}, "Slash", 45},
        {10, {&Actor::Attack1}, "Slash2", 0},
        {9, {&Actor::Attack1}, "Slash", 4},
        {21, {&Actor::Attack2}, "Thrust", 0},
        {20, {&Actor::Attack2}, "Slash", 15},
    };
    for (const auto& [stamina, presses, next, staminaLeft] : cases) {
        Hero->Stamina = stamina;
        Hero->Attack1();
        RunSeconds(0.3);
        for (const Press press : presses) {
            (Hero->*press)();
        }
        // Ends at 0.6 seconds, just after the combo is decided.
        RunSeconds(0.3);
        EXPECT_EQ(Playing(), next) << stamina;
        EXPECT_EQ(Hero->Stamina, staminaLeft) << next;
        // Long enough for the last action to finish, so that the next case starts from rest.
        RunSeconds(1.5);
    }
}

TEST_F(SkillTest, NoAttackStartsWhileGuardingOrFrozenOrOutsideASlot) {
    Hero->GuardOn();
    RunFrames(2);
    Hero->Attack1();
    Hero->GuardOff();
    Actor::Stop(true);
    Hero->Attack1();
    Actor::Stop(false);
    // The second entry is the thrust. Without a slot it is refused even when played by its number,
    // and the stamina of 50 shows that none of the three attempts was paid for.
    App->GameData.Skills[1].Slot = SlotID::None;
    Hero->PlayActionSkill(Thrust);
    EXPECT_EQ(Playing(), "");
    EXPECT_EQ(Hero->Stamina, 50);
}

} // namespace
} // namespace Valdrenne::Game
