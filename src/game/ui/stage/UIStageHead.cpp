/*
 * Projects the target's position plus Offset to the screen, then onto the plane of the stage's
 * rectangle, and puts the object there. Without a stage, target or camera the object stays where
 * it was.
 */
#include "game/ui/stage/UIStageHead.h"

#include "engine/ui/AnchoredRect.h"
#include "game/camera/GameCamera.h"

#include <cmath>

namespace Valdrenne::Game {

void UIStageHead::Describe(TypeBuilder<UIStageHead>& type) {
    type.Field("Stage", &UIStageHead::Stage);
    type.Field("Target", &UIStageHead::Target);
    type.Field("Offset", &UIStageHead::Offset);
}

void UIStageHead::OnAfterFrame() {
    const Camera* camera = GameCamera::Camera();
    if (!Stage || !Target || !camera) {
        return;
    }
    const Vector3 screen = camera->WorldToScreenPoint(Target->Position() + Offset);
    const Vector3 point = AnchoredRect::Of(*Stage->Object()).ScreenToWorld({screen.x, screen.y});
    // Rounding down goes the same way on both sides of zero: 0.4 becomes 0 and -0.4 becomes -1.
    Object()->SetPosition({std::floor(point.x), std::floor(point.y), std::floor(point.z)});
}

} // namespace Valdrenne::Game
