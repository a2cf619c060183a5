#pragma once

#include "base/math/Vector3.h"
#include "engine/scene/Component.h"
#include "util/Timers.h"

namespace Valdrenne {

/// Spins its object on game time, in steps or smoothly.
class UtilRotate final : public Engine::Component {
public:
    static void Describe(TypeBuilder<UtilRotate>& type);

    Vector3 Origin{0.0f, 0.0f, 1.0f}; ///< How much of the angle goes to each axis.
    bool Step = true;
    float RotateStep = 45.0f; ///< Degrees a step.
    float RotateTime = 0.5f;  ///< The seconds between steps, or without `Step` the degrees a second.
    UpdateTimeGame UpdateTime;
    float Rotate = 0.0f; ///< The angle so far, in degrees.

    /// Starts or stops turning, from no rotation either way.
    void Play(bool play);

private:
    void OnFrame() override;
};

} // namespace Valdrenne
