/*
 * Turns a wanted direction into motion, facing and animation speed. Input and navigation both end
 * in SetMoveDir, which sets MoveDir and MoveSpeed; UpdateWalk then eases the current values
 * towards them and moves through MovePos. UpdateMove runs its steps in order, so a chase or path
 * decision takes effect in the same frame and the animation sees the new speed.
 */
#include "base/math/Extentions.h"
#include "engine/animation/Animator.h"
#include "engine/physics/CharacterController.h"
#include "engine/scene/GameTime.h"
#include "game/actor/Actor.h"
#include "game/camera/GameCamera.h"
#include "game/client/Client.h"
#include "game/rules/GameSettings.h"

namespace Valdrenne::Game {

void Actor::JoystickDrag(Vector2 drag) {
    if (IsAlive()) {
        SetMoveDir(CalcMoveDir(ToVector3(drag)));
    }
}

Vector3 Actor::CalcMoveDir(Vector3 drag) {
    const Camera* camera = GameCamera::Camera();
    if (!camera) {
        return Vector3::Zero;
    }
    const Vector3 forward = XZN(camera->Object()->Forward());
    // The stick is read relative to the camera: (0, 1) walks away from it and (1, 0) to its right,
    // however steeply it looks down.
    return forward * drag.y + Cross(Vector3::Up, forward) * drag.x;
}

void Actor::SetMoveDir(Vector3 dir) {
    const float deadZone = Client::Instance ? Client::Instance->Settings.DeadZone : Settings().DeadZone;
    // Inside the dead zone any path or chase is dropped too, so a path speed below DeadZone would
    // cancel its own movement. Facing is fixed at the current forward, which ends a turn still in
    // progress.
    if (dir.Length() < deadZone) {
        StopMove();
        SetRotateTo(Object()->Forward());
    } else {
        MoveSpeed = dir.Length();
        MoveDir = dir.Normalized();
    }
}

void Actor::StopMove() {
    MoveSpeed = 0;
    DoMoveToWays = false;
    MoveToWays.clear();
    // Dropped without being called: an interrupted path doesn't report its end.
    OnEndMoveToWays = {};
    DoMoveToTarget = false;
}

void Actor::UpdateMove() {
    UpdateChase();
    UpdateWays();
    UpdateWalk();
    UpdateMoveAnim();
}

void Actor::UpdateWalk() {
    constexpr float FallSpeed = 10;
    if (IsDead() || !IsMovable || IsStop) {
        return;
    }
    const GameSettings& tuning = GameSettings::Instance();
    const float dt = GameTime::Delta();
    const bool guarding = IsGuard();
    const Quaternion wanted = Quaternion::LookRotation(MoveDir);
    // CurMoveRot steers the walk and CurRot the visible facing. They are eased separately so that
    // StateHoldRot can freeze the facing while the actor goes on moving.
    CurMoveSpeed = Math::MoveTowards(CurMoveSpeed, MoveSpeed, dt * tuning.MoveSpeedUp);
    CurMoveRot = Slerp(CurMoveRot, wanted, dt * tuning.MoveRotSpeedUp);

    Vector3 velocity;
    if (!StateHoldMove && !guarding) {
        velocity = CurMoveRot * Vector3::Forward * CurMoveSpeed * MaxMoveSpeed * AIMoveSpeed * actionSpeed_;
    }
    // Added even when walking is held or the actor guards, so it still falls and slides.
    velocity += Vector3::Down * FallSpeed;
    // Uses the normal of the last contact. On a slope that is too steep, a normal with y = 0.6
    // slides at 0.4 of SlopeSlide, and a steeper one faster.
    if (Angle(Vector3::Up, MoveHitNormal) > tuning.SlopeLimit) {
        velocity += XZN(MoveHitNormal) * tuning.SlopeSlide * (1 - MoveHitNormal.y);
    }
    MovePos(velocity * dt);

    if (!StateHoldRot && !guarding) {
        CurRot = Slerp(CurRot, wanted, dt * actionSpeed_ * tuning.MoveRotSpeedUp);
        SetRot(CurRot);
    }
}

void Actor::UpdateMoveAnim() {
    if (IsDead() || !IsMovable) {
        return;
    }
    // Scales the walk cycle to the real speed: 1 * 3 * 1 over a MoveSpeedAni of 6 gives 0.5.
    MoveAnimSpeed = IsStop ? 0 : CurMoveSpeed * MaxMoveSpeed * AIMoveSpeed / MoveSpeedAni;
    if (Anim) {
        Anim->SetFloat("movespeed", MoveAnimSpeed);
    }
}

void Actor::MovePos(Vector3 move) {
    if (!Character || !Character->IsEnabled()) {
        // With no enabled controller the actor is moved directly, without collisions, and
        // MoveHitNormal keeps its last value.
        Object()->SetPosition(Pos() + move);
    } else if (const auto contacts = Character->Move(move); !contacts.empty()) {
        MoveHitNormal = contacts.back().Normal;
    }
}

// The controller is off while the position is written, so the jump isn't treated as a walk between
// the two places.
void Actor::SetPos(Vector3 pos) {
    if (Character) {
        Character->SetEnabled(false);
    }
    Object()->SetPosition(pos);
    if (Character) {
        Character->SetEnabled(true);
    }
}

void Actor::SetRotateTo(Vector3 dir) {
    if (IsAlive() && IsMovable) {
        MoveDir = dir;
        CurRot = Quaternion::LookRotation(dir);
        SetRot(CurRot);
    }
}

// Only sets the wish; UpdateWalk does the turning over the next frames, whereas SetRotateTo turns
// at once.
void Actor::RotateTo(Vector3 dir) {
    if (IsAlive() && IsMovable) {
        MoveDir = dir;
    }
}

void Actor::SetRotateToMoveDir() {
    CurRot = CurMoveRot = Quaternion::LookRotation(MoveDir);
}

} // namespace Valdrenne::Game
