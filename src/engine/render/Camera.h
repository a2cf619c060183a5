#pragma once

#include "base/math/Math.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layer.h"

#include <memory>

namespace Valdrenne::Engine {

/// Looks along its object's forward axis. While enabled it draws each frame, to the window or to `TargetTexture`.
class Camera final : public Component {
public:
    static void Describe(TypeBuilder<Camera>& type);

    /// The first enabled camera that is marked `IsMain` and draws to the window; null when there is none.
    static Camera* Main();

    bool IsMain = true;
    bool Orthographic = false;
    float FieldOfView = 60.0f;     ///< Degrees from the bottom of the picture to its top.
    float OrthographicSize = 5.0f; ///< Half the height of the view.
    float Near = 0.3f;
    float Far = 200.0f;
    LayerMask Layers = LayerMask::All();
    Color Background = Color::Black;
    bool KeepPicture = false;  ///< Draws over what earlier cameras drew, in place of `Background`.
    int Order = 0;             ///< Lower orders draw first.
    bool DepthTexture = false; ///< Lets transparent shaders read the depth of the opaque scene.
    std::shared_ptr<RenderTexture> TargetTexture;

    /// The size of the target texture, or else of the window.
    int PixelWidth() const;
    int PixelHeight() const;
    float Aspect() const;

    Matrix4 WorldToView() const;
    Matrix4 Projection(float aspect) const;

    /// x and y run from 0 to 1 across the picture, from its lower left corner; z is the distance along the view.
    Vector3 WorldToViewportPoint(Vector3 point) const;
    /// The same with x and y in pixels.
    Vector3 WorldToScreenPoint(Vector3 point) const;

private:
    void OnCreate() override;
    bool WorksWhileAuthoring() const override { return true; }
};

} // namespace Valdrenne::Engine
