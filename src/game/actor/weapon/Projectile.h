#pragma once

#include "common/records/ActorStatus.h"
#include "engine/scene/Layer.h"
#include "game/actor/Hitable.h"

namespace Valdrenne::Engine {
class Template;
}

namespace Valdrenne::Game {

enum class ProjectileAttackType {
    Direct,
    DirectAndExplosion, ///< Flies as `Direct`.
    Explosion,          ///< Ends at the first collider without hitting it.
};

/// Flies along its object's forward and hits the enemies of its shooter, each at most once. It is removed at the
/// end of its range, on anything that is not to be hit or passed, and when its shooter is destroyed.
class Projectile final : public Component {
public:
    static inline int BulletIDCounter = 1000000;

    int BulletID = 0;
    Ref<Actor> Shooter;
    ActorStatus ShooterStatus; ///< As it was at the moment of firing.
    float Speed = 100;         ///< Units per second.
    float Size = 1;            ///< A radius.
    float Gravity = 0;         ///< Units per second squared.
    float Range = 10;
    float GunMargin = 1;
    ProjectileAttackType AttackType = ProjectileAttackType::Direct;
    int Penetrate = 0; ///< How many more enemies it passes through.
    float ExplosionRange = 1;
    std::shared_ptr<Template> HitEffectObject;
    std::shared_ptr<Template> WallEffectObject;

    Vector3 Pos;           ///< Before the current step.
    float Move = 0;        ///< The distance flown.
    float MoveGravity = 0; ///< The speed of its fall.
    LayerMask Layer{};
    Ref<SceneObject> Owner; ///< The shooter's object.

    static int NewBulletID() { return BulletIDCounter++; }

    void DoUpdate(float deltatime);
    /// Handles one touched collider; true when that ends the bullet.
    bool Collision(const CastHit& hit);
    /// The damage does not depend on `power`.
    void OnHit(const CastHit& hit, Hitable* hitable, float power);
    void PlayHitEffect(const CastHit& hit) const;
    void PlayWallEffect(const CastHit& hit) const;
    /// Hits every actor within `ExplosionRange` that can be seen from the point of the hit.
    void HitExplosion(const CastHit& hit);

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    std::vector<Ref<Hitable>> struck_;
};

} // namespace Valdrenne::Game
