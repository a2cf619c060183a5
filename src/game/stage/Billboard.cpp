/*
 * Turns an object each frame to face the main camera, or away from it with Reverse. Type is split
 * into two separate choices, where the direction comes from and whether the object stays upright,
 * and both lead to one rotation.
 */
#include "game/stage/Billboard.h"

#include "base/math/Extentions.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"

namespace Valdrenne::Game {

void Billboard::Describe(TypeBuilder<Billboard>& type) {
    type.Field("Type", &Billboard::Type);
    type.Field("Reverse", &Billboard::Reverse);
}

void Billboard::OnFrame() {
    const Camera* camera = Camera::Main();
    // Without a main camera the object keeps its last rotation.
    if (!camera) {
        return;
    }
    const bool byPlace = Type == RotateType::CameraPos || Type == RotateType::CameraPosY;
    const bool upright = Type == RotateType::CameraPosY || Type == RotateType::CameraDirY;
    const SceneObject& eye = *camera->Object();
    // By place, objects in different spots turn by different angles; by view, they all turn the
    // same way.
    const Vector3 toEye = byPlace ? eye.Position() - Object()->Position() : -eye.Forward();
    const Vector3 direction = upright ? XZN(toEye) : toEye.Normalized();
    Object()->SetRotation(Quaternion::LookRotation(Reverse ? -direction : direction));
}

} // namespace Valdrenne::Game
