#pragma once

#include "base/math/Color.h"
#include "engine/scene/Component.h"

namespace Valdrenne::Engine {

/// A point light, or the directional light, which shines along its object's forward axis. Of several directional
/// lights the first counts.
class Light final : public Component {
public:
    static void Describe(TypeBuilder<Light>& type);

    bool Directional = false;
    Valdrenne::Color Color = Valdrenne::Color::White;
    float Intensity = 1.0f;
    float Range = 7.0f; ///< Where a point light has faded to nothing.

    float ShadowStrength = 1.0f;  ///< How much of the directional light a shadow takes; 0 draws no shadows.
    float ShadowDistance = 32.0f; ///< How far from the camera things that move still cast shadows.

private:
    void OnCreate() override;
    bool WorksWhileAuthoring() const override { return true; }
};

} // namespace Valdrenne::Engine
