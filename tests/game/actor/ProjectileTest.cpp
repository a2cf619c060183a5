/*
 * Lets an archer shoot arrows along +z and follows them to their end: at an enemy, a wall, the
 * limit of their range or the loss of the shooter. The weapon is set up once, and each shot comes
 * from playing an attack action for one frame and looking up the projectile in the scene. At a
 * speed of 10, a distance divided by 10 gives the second in which something should happen.
 */
#include "game/actor/Sparring.h"

namespace Valdrenne::Game {
namespace {

class ProjectileTest : public Sparring {
protected:
    ProjectileTest() {
        Bow->AttackType = WeaponAttackType::Shoot;
        Bow->Bullet = Assets::Load<Template>("Object/Arrow");
        Bow->BulletSpeed = 10;
        Bow->BulletSize = 0.2f;
        Bow->BulletRange = 20;
        RunFrames(2);
    }

    // The lookup is by type over the whole scene, so an earlier projectile has to be gone before
    // the next shot, or it might be returned instead.
    Projectile* Shoot() {
        Archer->PlayActionOne(Action(0.5f, R"({"Action": "Attack"})"));
        RunFrames(1);
        return Scene::FindComponent<Projectile>();
    }

    // Must stay above Bow, which reads the weapon from it; members are initialised in the order of
    // their declaration.
    Actor* Archer = Fighter(2, {});
    Weapon* Bow = Archer->Weapon;
};

TEST_F(ProjectileTest, PassesFriendsAndHitsEachEnemyOnceUntilItIsSpent) {
    std::vector<Actor*> line;
    for (const int team : {2, 0, 1, 1, 1, 1}) {
        line.push_back(Fighter(team, {0, 0, 2.0f * static_cast<float>(line.size() + 1)}, 180));
    }
    // Going through two means three hits: the enemies at 6, 8 and 10 are struck and the one at 12
    // is spared.
    Bow->BulletPenetrate = 2;
    Archer->Status.Attack = 0;
    const Ref<Projectile> bullet = Shoot();
    // Works out the archer's attack anew while the arrow flies. The losses of exactly 1 show that
    // the arrow keeps the attack of 0 with which it was shot.
    Archer->UpdateStatus();
    RunSeconds(1.2);
    EXPECT_FALSE(bullet);
    std::vector<float> losses;
    std::ranges::transform(line, std::back_inserter(losses), [](const Actor* actor) { return 1000 - actor->HP; });
    EXPECT_THAT(losses, testing::ElementsAre(0, 0, 1, 1, 1, 0));
}

TEST_F(ProjectileTest, FliesLevelWithoutATargetAndPitchesToOne) {
    Projectile* bullet = Shoot();
    EXPECT_THAT(bullet->Object()->Forward(), Testing::IsNear(Vector3::Forward));
    DestroyImmediate(bullet->Object());

    // Held in place, so that the target stays above the archer and the arrow has to pitch up.
    Fighter(1, {0, 3, 8})->IsMovable = false;
    RunSeconds(0.3);
    EXPECT_NEAR(Shoot()->Object()->Forward().y, 0.33, 0.01);
}

TEST_F(ProjectileTest, EndsAtItsRangeAtAWallAndWithItsShooter) {
    Ref<Projectile> bullet = Shoot();
    // The range of 20 is used up after 2 seconds, between the checks at 1.9 and 2.1.
    RunSeconds(1.9);
    EXPECT_EQ(CountObjects("Arrow"), 1);
    RunSeconds(0.2);
    EXPECT_FALSE(bullet);

    AddWall({0, 1, 5}, {4, 2, 0.1f});
    Bow->WallEffect = Assets::Load<Template>("Object/EffectParry");
    bullet = Shoot();
    RunSeconds(0.6);
    EXPECT_FALSE(bullet);
    // The wall is 0.1 thick around z = 5, so the effect belongs on its near face at 4.95.
    EXPECT_THAT(Scene::Find("EffectParry")->Position(), Testing::IsNear({0, 1, 4.95f}, 0.05f));

    bullet = Shoot();
    RunFrames(2);
    Destroy(Archer->Object());
    RunFrames(2);
    EXPECT_FALSE(bullet);
}

TEST_F(ProjectileTest, CanBeBlockedButNotParried) {
    Actor* defender = Fighter(1, {0, 0, 2}, 180);
    defender->ActionGuard = Action(1, R"({"Action": "Parry"})");
    defender->GuardOn();
    Shoot();
    RunSeconds(0.25);
    // The guard's parry would stun an attacker who strikes by hand; against an arrow it blocks,
    // and a tenth of 80 to 120 leaves 988 to 992.
    EXPECT_NEAR(defender->HP, 990, 2);
    EXPECT_FALSE(Archer->IsStun());
}

} // namespace
} // namespace Valdrenne::Game
