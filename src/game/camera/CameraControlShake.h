#pragma once

#include "game/camera/CameraControl.h"
#include "game/camera/ShakeCameraParam.h"

namespace Valdrenne::Game {

/// Adds the offsets of any number of fading shakes to the camera's position.
class CameraControlShake final : public CameraControl {
public:
    struct ShakeAction {
        explicit ShakeAction(const ShakeCameraParam& param);

        void Update();

        ShakeCameraParam Param;
        float TimeEnd = 0;
        float TimeMove = 0; ///< Since the targets were last drawn.
        float PowerPos = 0;
        float PowerRot = 0;
        Vector3 PosTarget;
        Quaternion RotTarget;
        bool Playing = false;
        Vector3 Pos;
        Quaternion Rot; ///< Not applied: a turning camera would also turn the stick's directions.
    };

    std::vector<ShakeAction> ShakeActions;

    void Shake(const ShakeCameraParam& param) { ShakeActions.emplace_back(param); }
    void Shake(float time, float step, float pos, float rot) { Shake({time, step, pos, rot}); }
    void UpdateCamera(Camera* camera, float alpha) override;
};

} // namespace Valdrenne::Game
