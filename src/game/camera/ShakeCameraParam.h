#pragma once

#include "base/reflect/Type.h"

namespace Valdrenne::Game {

/// One shake of the camera.
struct ShakeCameraParam {
    static void Describe(TypeBuilder<ShakeCameraParam>& type) {
        type.Field("Time", &ShakeCameraParam::Time);
        type.Field("Step", &ShakeCameraParam::Step);
        type.Field("Pos", &ShakeCameraParam::Pos);
        type.Field("Rot", &ShakeCameraParam::Rot);
    }

    float Time = 1;    ///< Seconds in all.
    float Step = 0.1f; ///< Seconds between two random offsets.
    float Pos = 3;     ///< The strength of the offset.
    float Rot = 3;     ///< The strength of the rotation.
};

} // namespace Valdrenne::Game
