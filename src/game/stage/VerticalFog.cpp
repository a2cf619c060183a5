/*
 * Shows the mist sheets that suit the camera's depth texture setting and keeps them at a height
 * relative to the camera. UpdateSettings goes through the shared List, which sheets join on
 * creation and leave on destruction, and calls Setup on each. OnFrame handles the height alone.
 */
#include "game/stage/VerticalFog.h"

#include "engine/render/ObjectRenderer.h"
#include "game/camera/GameCamera.h"
#include "game/client/Client.h"
#include "game/rules/GameSettings.h"

namespace Valdrenne::Game {

void VerticalFog::Describe(TypeBuilder<VerticalFog>& type) {
    type.Field("Use", &VerticalFog::Use);
    type.Field("FogColor1", &VerticalFog::FogColor1);
    type.Field("FogColor2", &VerticalFog::FogColor2);
    type.Field("FogAlpha", &VerticalFog::FogAlpha);
    type.Field("DepthFactor", &VerticalFog::DepthFactor);
    type.Field("FogSpeed1", &VerticalFog::FogSpeed1);
    type.Field("FogSpeed2", &VerticalFog::FogSpeed2);
    type.Field("FallowCameraHeight", &VerticalFog::FallowCameraHeight);
    type.Field("FallowCameraHeightOffset", &VerticalFog::FallowCameraHeightOffset);
}

void VerticalFog::UpdateSettings(bool use) {
    if (Camera* camera = GameCamera::Camera()) {
        camera->DepthTexture = use;
    }
    // Loops over a copy, because Setup switches objects on and off, and code run by that could
    // change List.
    for (VerticalFog* fog : std::vector(List)) {
        if (fog) {
            fog->Setup(use);
        }
    }
}

void VerticalFog::Setup(bool use) {
    if (!Client::Instance) {
        return;
    }
    // Sheets with opposite Use values swap: passing false shows those with Use false and hides the
    // others.
    Object()->SetActive(use == Use);
    auto* renderer = use == Use ? Object()->GetComponent<ObjectRenderer>() : nullptr;
    if (const std::shared_ptr<Material> material = renderer ? renderer->OwnMaterial() : nullptr) {
        material->SetColor("_Color1", FogColor1);
        material->SetColor("_Color2", FogColor2);
        material->SetFloat("_Alpha", FogAlpha);
        material->SetFloat("_DepthFactor", DepthFactor);
        // Both scroll speeds share one vector: the first in x and y, the second in z and w.
        material->SetVector("_FogAnimationSpeed", {FogSpeed1.x, FogSpeed1.y, FogSpeed2.x, FogSpeed2.y});
    }
}

void VerticalFog::OnFrame() {
    if (!FallowCameraHeight || !GameCamera::Instance) {
        return;
    }
    const GameSettings& tuning = GameSettings::Instance();
    const float cameraRise = tuning.FallowCameraTargetDir.y * tuning.FallowCameraTargetDist;
    Vector3 place = Object()->Position();
    // Undoes the camera's rise above its target. With the camera at 12, a direction y of 0.8, a
    // distance of 10 and an offset of 1, the sheet lies at 12 - 8 - 1 = 3.
    place.y = GameCamera::Instance->Object()->Position().y - cameraRise - FallowCameraHeightOffset;
    Object()->SetPosition(place);
}

} // namespace Valdrenne::Game
