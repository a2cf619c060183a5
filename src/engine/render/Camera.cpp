/*
 * Turns a camera's settings and its object's pose into the matrices and picture coordinates that
 * drawing and pointing need. A world point passes through `WorldToView`, then `Projection`, and is
 * last scaled to 0..1 or to pixels. Sizes come from the target texture if there is one, or else
 * from `Screen`, so the aspect follows either without being stored.
 */
#include "engine/render/Camera.h"

#include "engine/platform/Screen.h"
#include "engine/render/Renderer.h"
#include "engine/render/Roster.h"
#include "engine/scene/SceneObject.h"

namespace Valdrenne::Engine {

void Camera::Describe(TypeBuilder<Camera>& type) {
    type.Field("IsMain", &Camera::IsMain);
    type.Field("Orthographic", &Camera::Orthographic);
    type.Field("FieldOfView", &Camera::FieldOfView);
    type.Field("OrthographicSize", &Camera::OrthographicSize);
    type.Field("Near", &Camera::Near);
    type.Field("Far", &Camera::Far);
    type.Field("Layers", &Camera::Layers);
    type.Field("Background", &Camera::Background);
    type.Field("KeepPicture", &Camera::KeepPicture);
    type.Field("Order", &Camera::Order);
    // `TargetTexture` is left out, so it has to be set from code.
    type.Field("DepthTexture", &Camera::DepthTexture);
}

Camera* Camera::Main() {
    for (Camera* camera : GetService<Roster<Camera>>().Active()) {
        // A camera that draws to a texture is passed over even when it is marked, as `IsMain` is
        // true by default.
        if (camera->IsMain && !camera->TargetTexture) {
            return camera;
        }
    }
    return nullptr;
}

int Camera::PixelWidth() const {
    return TargetTexture ? TargetTexture->Width() : Screen::Width();
}

int Camera::PixelHeight() const {
    return TargetTexture ? TargetTexture->Height() : Screen::Height();
}

float Camera::Aspect() const {
    // `Screen` keeps its sides at 1 or more, so a window without height does not divide by zero.
    return static_cast<float>(PixelWidth()) / static_cast<float>(PixelHeight());
}

Matrix4 Camera::WorldToView() const {
    // The inverse of the object's pose: the move to the origin applies first, then the turn. The
    // object's scale plays no part.
    return Matrix4::Rotate(Object()->Rotation().Inverse()) * Matrix4::Translate(-Object()->Position());
}

Matrix4 Camera::Projection(float aspect) const {
    if (!Orthographic) {
        return Matrix4::Perspective(FieldOfView, aspect, Near, Far);
    }
    // With a size of 5 and an aspect of 2 the view is 20 wide and 10 high.
    const float halfWidth = OrthographicSize * aspect;
    return Matrix4::Orthographic(-halfWidth, halfWidth, -OrthographicSize, OrthographicSize, Near, Far);
}

Vector3 Camera::WorldToViewportPoint(Vector3 point) const {
    const Vector3 seen = WorldToView().TransformPoint(point);
    const Vector3 projected = Projection(Aspect()).ProjectPoint(seen);
    // Projected x and y run from -1 to 1, so the middle, 0, becomes 0.5. z is taken from before
    // the projection, which keeps it a distance in world units.
    return {projected.x * 0.5f + 0.5f, projected.y * 0.5f + 0.5f, seen.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 point) const {
    return Scale(WorldToViewportPoint(point), {float(PixelWidth()), float(PixelHeight()), 1.0f});
}

void Camera::OnCreate() {
    GetService<Roster<Camera>>().Add(this);
    // Services start on first use, and a camera is reason enough to draw.
    GetService<Renderer>();
}

} // namespace Valdrenne::Engine
