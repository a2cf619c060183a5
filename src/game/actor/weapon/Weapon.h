#pragma once

#include "game/actor/weapon/Projectile.h"

namespace Valdrenne::Game {

enum class WeaponAttackType { Melee, Shoot };
enum class WeaponMotionType { None };

/// How an actor's Attack clips strike.
class Weapon final : public Component {
public:
    static void Describe(TypeBuilder<Weapon>& type);

    int ID = 0; ///< For `Actor::ChangeWeapon`.
    WeaponAttackType AttackType = WeaponAttackType::Melee;
    WeaponMotionType MotionType = WeaponMotionType::None;
    bool AttackDot = false;  ///< Strike anew every `AttackDotTime` instead of once for each clip.
    float AttackDotTime = 1; ///< Seconds.
    Ref<SceneObject> AttackWarning;
    std::shared_ptr<Template> HitEffect;

    int ShotCount = 1;         ///< Bullets from each attack point.
    bool ShotRotTarget = true; ///< Pitch the shot towards the target's body.
    bool ShotSpread = false;
    float ShotSpreadMin = 0.01f; ///< The radius of the scatter, one unit ahead of the muzzle.
    float ShotSpreadMax = 0.05f;
    std::shared_ptr<Template> Bullet;
    std::shared_ptr<Template> ShotEffect; ///< One for each bullet, under `EffectPoint`.
    std::shared_ptr<Template> WallEffect; ///< Where a bullet ends.
    Ref<SceneObject> EffectPoint;

    // These become the fields of each bullet's `Projectile`.
    float BulletSpeed = 100;
    float BulletSize = 1;
    float BulletGravity = 0;
    float BulletRange = 10;
    ProjectileAttackType BulletHitType = ProjectileAttackType::Direct;
    float BulletExplosionRange = 1;
    int BulletPenetrate = 0;
    float GunMargin = 1;
};

} // namespace Valdrenne::Game
