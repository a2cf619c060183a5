/*
 * Captures the map once as a square picture, reduces it to one colour on a transparent ground, and
 * then switches the camera off. `GetPos` still projects through that camera, so its places match
 * the picture only while the camera keeps the view it was captured with.
 */
#include "game/camera/MinimapCamera.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"

namespace Valdrenne::Game {

void MinimapCamera::Describe(TypeBuilder<MinimapCamera>& type) {
    type.Field("MiniMap", &MinimapCamera::MiniMap);
    type.Field("Size", &MinimapCamera::Size);
    type.Field("Color", &MinimapCamera::Color);
    type.Field("Camera", &MinimapCamera::Camera);
}

MinimapCamera* MinimapCamera::Get() {
    return Scene::FindComponent<MinimapCamera>();
}

Vector3 MinimapCamera::GetPos(Vector3 pos) const {
    if (!Camera) {
        return Vector3::Zero;
    }
    // The camera measures by the window's shape, but the picture is square.
    Vector3 point = Camera->WorldToViewportPoint(pos);
    // Stretches x about the centre: with an aspect of 2, 0.6 becomes 0.5 + 0.1 * 2 = 0.7.
    point.x = 0.5f + (point.x - 0.5f) * Camera->Aspect();
    return point;
}

void MinimapCamera::Generate() {
    FindCamera();
    if (!Camera) {
        return;
    }
    // A fully transparent background lets the alpha of a pixel tell below whether anything was
    // drawn there.
    Camera->Background = {0, 0, 0, 0};
    Bitmap picture = GetService<Renderer>().Capture(*Camera, Size, Size);
    Camera->SetEnabled(false);

    const Color32 ink = Color32::From(Color);
    for (Color32& pixel : picture.Pixels) {
        pixel = {ink.r, ink.g, ink.b, pixel.a > 0 ? ink.a : std::uint8_t{0}};
    }
    MiniMap = std::make_shared<Texture>(std::move(picture));
}

// Also covers a map that already has its picture, where `Generate` need not run.
void MinimapCamera::OnFirstFrame() {
    if (Camera) {
        Camera->SetEnabled(false);
    }
}

void MinimapCamera::FindCamera() {
    if (!Camera) {
        Camera = Object()->GetComponent<Engine::Camera>();
    }
}

} // namespace Valdrenne::Game
