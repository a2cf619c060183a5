/*
 * Adds to one angle frame by frame and sets the object's local rotation anew from it, so no
 * rounding builds up in the rotation itself.
 */
#include "util/UtilRotate.h"

#include "engine/scene/GameTime.h"
#include "engine/scene/SceneObject.h"

namespace Valdrenne {

void UtilRotate::Describe(TypeBuilder<UtilRotate>& type) {
    type.Field("Origin", &UtilRotate::Origin);
    type.Field("Step", &UtilRotate::Step);
    type.Field("RotateStep", &UtilRotate::RotateStep);
    type.Field("RotateTime", &UtilRotate::RotateTime);
    type.Method("Play", &UtilRotate::Play);
}

void UtilRotate::Play(bool play) {
    Rotate = 0.0f;
    Object()->SetRotation({});
    SetEnabled(play);
}

void UtilRotate::OnFrame() {
    if (Step) {
        UpdateTime.Update(RotateTime, [this] { Rotate += RotateStep; });
    } else {
        Rotate += Engine::GameTime::Delta() * RotateTime;
    }
    // Negated: an angle of 45 with the default `Origin` gives Euler angles of (0, 0, -45).
    Object()->SetLocalRotation(Quaternion::Euler(Origin * -Rotate));
}

} // namespace Valdrenne
