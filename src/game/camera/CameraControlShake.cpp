/*
 * Each shake picks a random offset every `Step` seconds, glides towards it and weakens until its
 * time is up. The camera gets the sum of all running offsets, added to the local position it
 * already has. The position must therefore be set afresh before each call, or the offsets pile up.
 */
#include "game/camera/CameraControlShake.h"

#include "base/Random.h"
#include "engine/scene/GameTime.h"
#include "engine/scene/SceneObject.h"

namespace Valdrenne::Game {

CameraControlShake::ShakeAction::ShakeAction(const ShakeCameraParam& param) : Param(param), Playing(param.Time > 0) {
    constexpr float Least = 0.001f;
    if (Playing) {
        TimeEnd = GameTime::Now() + std::max(param.Time, Least);
        // Starting at a full step makes the first update with time passing draw a target at once.
        TimeMove = param.Step;
        PowerPos = std::max(param.Pos, Least);
        PowerRot = std::max(param.Rot, Least);
    }
}

void CameraControlShake::ShakeAction::Update() {
    if (Param.Time <= 0) {
        return;
    }
    const float remaining = TimeEnd - GameTime::Now();
    if (remaining <= 0) {
        Pos = PosTarget = Vector3::Zero;
        Rot = RotTarget = Quaternion();
        Playing = false;
        return;
    }
    TimeMove += GameTime::Delta();
    if (TimeMove > Param.Step) {
        TimeMove = 0;
        // With `Time` 1 and 0.5 seconds left, strength is 0.25, so a `Pos` of 3 reaches 0.75.
        const float share = remaining / Param.Time;
        const float strength = share * share;
        PosTarget = Random::OnUnitSphere() * PowerPos * strength;
        RotTarget = Lerp(Quaternion(), Random::Rotation(), strength * PowerRot / 180);
    }
    // A step of 0 jumps straight to the target and avoids dividing by zero.
    const float blend = Param.Step > 0 ? GameTime::Delta() / Param.Step : 1;
    Pos = Lerp(Pos, PosTarget, blend);
    Rot = Slerp(Rot, RotTarget, blend);
}

void CameraControlShake::UpdateCamera(Camera* camera, float alpha) {
    if (!camera) {
        return;
    }
    Vector3 offset;
    for (ShakeAction& action : ShakeActions) {
        action.Update();
        offset += action.Pos;
    }
    SceneObject& eye = *camera->Object();
    eye.SetLocalPosition(eye.LocalPosition() + offset * alpha);
    // Removal waits until the loop is done, because erasing inside it would invalidate the
    // iteration.
    std::erase_if(ShakeActions, [](const ShakeAction& action) { return !action.Playing; });
}

} // namespace Valdrenne::Game
