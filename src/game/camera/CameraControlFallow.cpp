/*
 * Trails a target with a smoothed position of its own, then blends the camera towards it by alpha.
 * SetTarget starts that position at its goal, so a new target causes no glide.
 */
#include "game/camera/CameraControlFallow.h"

#include "engine/scene/GameTime.h"

namespace Valdrenne::Game {

void CameraControlFallow::SetTarget(SceneObject* target) {
    target_ = target;
    CameraPos = GetCameraPos();
}

void CameraControlFallow::UpdateCamera(Camera* camera, float alpha) {
    if (!camera || !target_) {
        return;
    }
    const Vector3 goal = GetCameraPos();
    const Quaternion look = Quaternion::LookRotation(GetTargetPos() - goal);
    // Advances whatever alpha is.
    CameraPos = Lerp(CameraPos, goal, Speed * GameTime::Delta());

    SceneObject& eye = *camera->Object();
    eye.SetPositionAndRotation(Lerp(eye.Position(), CameraPos, alpha), Slerp(eye.Rotation(), look, alpha));
}

} // namespace Valdrenne::Game
