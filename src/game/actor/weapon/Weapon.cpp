/*
 * Registers a weapon's settings, each under its member's name, and contains no behaviour. A new
 * member needs a line here to be registered too.
 */
#include "game/actor/weapon/Weapon.h"

#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace Valdrenne::Game {

void Weapon::Describe(TypeBuilder<Weapon>& type) {
    type.Field("ID", &Weapon::ID);
    type.Field("AttackType", &Weapon::AttackType);
    type.Field("MotionType", &Weapon::MotionType);
    type.Field("AttackDot", &Weapon::AttackDot);
    type.Field("AttackDotTime", &Weapon::AttackDotTime);
    type.Field("AttackWarning", &Weapon::AttackWarning);
    type.Field("HitEffect", &Weapon::HitEffect);
    type.Field("ShotCount", &Weapon::ShotCount);
    type.Field("ShotRotTarget", &Weapon::ShotRotTarget);
    type.Field("ShotSpread", &Weapon::ShotSpread);
    // Being a radius at one unit's distance, 0.01 is a deviation of about 0.6 degrees and the
    // maximum's default of 0.05 one of about 2.9.
    type.Field("ShotSpreadMin", &Weapon::ShotSpreadMin);
    type.Field("ShotSpreadMax", &Weapon::ShotSpreadMax);
    type.Field("Bullet", &Weapon::Bullet);
    type.Field("ShotEffect", &Weapon::ShotEffect);
    type.Field("WallEffect", &Weapon::WallEffect);
    type.Field("EffectPoint", &Weapon::EffectPoint);
    type.Field("BulletSpeed", &Weapon::BulletSpeed);
    type.Field("BulletSize", &Weapon::BulletSize);
    type.Field("BulletGravity", &Weapon::BulletGravity);
    type.Field("BulletRange", &Weapon::BulletRange);
    // Becomes the AttackType of the Projectile; on the weapon that name already tells melee from
    // shooting.
    type.Field("BulletHitType", &Weapon::BulletHitType);
    type.Field("BulletExplosionRange", &Weapon::BulletExplosionRange);
    type.Field("BulletPenetrate", &Weapon::BulletPenetrate);
    type.Field("GunMargin", &Weapon::GunMargin);
}

} // namespace Valdrenne::Game
