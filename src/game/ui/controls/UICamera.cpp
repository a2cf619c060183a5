/*
 * Points a camera at a texture sized to this object's rectangle and shows that texture in an
 * image. OnCreate must find Rect first, as MakeTexture measures it when SetCamera runs.
 */
#include "game/ui/controls/UICamera.h"

#include "game/ui/Widgets.h"

namespace Valdrenne::Game {

void UICamera::Describe(TypeBuilder<UICamera>& type) {
    type.Field("Image", &UICamera::Image);
    type.Field("Cam", &UICamera::Cam);
}

void UICamera::SetCamera(Camera* camera) {
    Cam = camera;
    if (!Image) {
        return;
    }
    if (!Cam) {
        Image->SetEnabled(false);
        return;
    }
    MakeTexture();
    Image->SetEnabled(true);
    // An empty rectangle gives no texture, and the camera then stays off.
    Cam->SetEnabled(RenderTexture != nullptr);
    Cam->TargetTexture = RenderTexture;
}

void UICamera::OnCreate() {
    Rect = &AnchoredRect::Of(*Object());
    GameUtil::SetEnable(Image, false);
}

void UICamera::MakeTexture() {
    ReleaseTexture();
    if (const auto area = Rect ? Rect->LocalRect() : Valdrenne::Rect{}; area.width > 0 && area.height > 0) {
        RenderTexture =
            std::make_shared<Engine::RenderTexture>(static_cast<int>(area.width), static_cast<int>(area.height));
        GameUtil::SetImage(Image, RenderTexture);
    }
}

void UICamera::ReleaseTexture() {
    // Clears the field as it tests it, so a second call does nothing.
    if (std::exchange(RenderTexture, nullptr)) {
        GameUtil::SetImage(Image, nullptr);
    }
}

} // namespace Valdrenne::Game
