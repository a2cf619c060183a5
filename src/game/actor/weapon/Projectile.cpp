/*
 * Flies a bullet by casting a sphere over each frame's step, then lets Collision decide for each
 * touched collider whether to pass, strike or end. Gravity builds up as a separate fall speed and
 * doesn't turn the object.
 */
#include "game/actor/weapon/Projectile.h"

#include "engine/physics/Physics.h"
#include "engine/scene/GameTime.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "game/actor/Actor.h"
#include "game/actor/RefList.h"

namespace Valdrenne::Game {
namespace {

void PlayEffect(const std::shared_ptr<Template>& effect, const CastHit& hit) {
    if (effect) {
        Instantiate(effect, hit.Point, Quaternion::LookRotation(hit.Normal));
    }
}

} // namespace

void Projectile::OnFirstFrame() {
    BulletID = NewBulletID();
    Owner = Shooter ? Shooter->Object() : nullptr;
    Pos = Object()->Position() - Object()->Forward() * GunMargin;
    Move = 0;
    MoveGravity = 0;
    Layer = {Engine::Layer::Default, Engine::Layer::Floor, Engine::Layer::Wall, Engine::Layer::Hit};
}

void Projectile::OnFrame() {
    DoUpdate(GameTime::Delta());
}

void Projectile::DoUpdate(float deltatime) {
    if (!Shooter) {
        Destroy(Object());
        return;
    }
    const Vector3 step = (Object()->Forward() * Speed + Vector3::Down * MoveGravity) * deltatime;
    Pos = Object()->Position();
    Object()->SetPosition(Pos + step);

    // Casting from the old position covers the whole step: at a Speed of 100 and 0.03 s that is 3
    // units, which a test at the end point alone would skip.
    std::vector<CastHit> hits = Physics::SphereCastAll(Pos, Size, step.Normalized(), step.Length(), Layer);
    // The order matters, because each strike uses up Penetrate and the first ending collision
    // drops the remaining hits.
    SortGuardsFirst(hits);
    for (const CastHit& hit : hits) {
        if (Collision(hit)) {
            break;
        }
    }

    Move += step.Length();
    // Checked after the hits, so the step that crosses the range still strikes. With steps of 3
    // and a Range of 10 the bullet goes at 12.
    if (Move > Range) {
        Destroy(Object());
    }
    MoveGravity += Gravity * deltatime;
}

bool Projectile::Collision(const CastHit& hit) {
    if (!hit.Collider || !Shooter) {
        return false;
    }
    Hitable* hitable = AttackType == ProjectileAttackType::Explosion ? nullptr : Hitable::GetHitable(hit.Collider);
    if (hitable) {
        // AddOnce stands last so that a target ruled out by the other tests isn't recorded as
        // struck and can still be hit later.
        if (hitable->NoHit() || hitable->Team == Hitable::TeamNeutral || hitable->Team == Shooter->Team ||
            !AddOnce(struck_, hitable)) {
            return false;
        }
        PlayHitEffect(hit);
        OnHit(hit, hitable, 1);
        // With a Penetrate of 2 the bullet passes two enemies and ends at the third, which then
        // shows the wall effect as well as the hit effect.
        if (Penetrate > 0) {
            --Penetrate;
            return false;
        }
    }
    PlayWallEffect(hit);
    Destroy(Object());
    return true;
}

void Projectile::OnHit(const CastHit& hit, Hitable* hitable, float /*power*/) {
    if (hitable) {
        hitable->OnHit(hit.Collider, nullptr, &ShooterStatus, nullptr, hit.Point, Object()->Forward());
    }
}

void Projectile::PlayHitEffect(const CastHit& hit) const {
    PlayEffect(HitEffectObject, hit);
}

void Projectile::PlayWallEffect(const CastHit& hit) const {
    PlayEffect(WallEffectObject, hit);
}

void Projectile::HitExplosion(const CastHit& hit) {
    if (AttackType == ProjectileAttackType::Direct) {
        return;
    }
    // Looping over a copy keeps the iteration valid if a hit changes the list of actors.
    for (Actor* actor : std::vector(Actor::Actors)) {
        if (!actor || actor->NoHit()) {
            continue;
        }
        const std::optional<CastHit> seen =
            Physics::Raycast(hit.Point, actor->Pos() - hit.Point, ExplosionRange, Layer);
        // The first collider on the ray must belong to the actor itself, so anything in between
        // shields it.
        if (seen && seen->Collider->Object() == actor->Object()) {
            const float falloff = std::pow(Math::Clamp01(1 - seen->Distance / ExplosionRange), 1.2f);
            if (falloff > 0) {
                OnHit(hit, actor, falloff);
            }
        }
    }
}

} // namespace Valdrenne::Game
