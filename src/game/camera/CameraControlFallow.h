#pragma once

#include "engine/scene/SceneObject.h"
#include "game/camera/CameraControl.h"

namespace Valdrenne::Game {

/// Trails an object from a fixed direction. Without a target it leaves the camera alone.
class CameraControlFallow final : public CameraControl {
public:
    float TargetHeight = 1.8f;       ///< Of the point looked at, above the target.
    Vector3 TargetDir{-1, 1.2f, -1}; ///< From that point to the camera. Its length counts.
    float TargetDist = 9;            ///< A factor on `TargetDir`.
    float Speed = 5;                 ///< The share of the way to the goal that is covered per second.
    Vector3 CameraPos;               ///< The smoothed position.

    SceneObject* Target() const { return target_; }
    /// Also jumps to the new goal.
    void SetTarget(SceneObject* target);

    Vector3 GetTargetPos() const { return target_ ? target_->Position() + Vector3::Up * TargetHeight : Vector3::Zero; }
    Vector3 GetCameraPos() const { return GetTargetPos() + TargetDir * TargetDist; }

    void UpdateCamera(Camera* camera, float alpha) override;

private:
    Ref<SceneObject> target_;
};

} // namespace Valdrenne::Game
