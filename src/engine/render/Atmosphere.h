#pragma once

#include "base/math/Color.h"
#include "base/math/Vector2.h"
#include "engine/scene/Component.h"

namespace Valdrenne::Engine {

/// A scene's ambient light and fog. The defaults are those of a scene without an `Atmosphere`.
struct Ambience {
    static void Describe(TypeBuilder<Ambience>& type);

    Color SkyColor{0.55f, 0.57f, 0.64f};    ///< The light on faces that look up.
    Color GroundColor{0.32f, 0.30f, 0.30f}; ///< The light on faces that look down.
    float Exposure = 1.0f;                  ///< Scales all light before it is tone mapped.

    Color FogColor = Color::Clear;  ///< Alpha is the fog's greatest density.
    Vector2 FogRange{20.0f, 50.0f}; ///< The depths from the camera at which it begins and is densest.

    Color HeightFogColor = Color::Clear;
    Vector2 HeightFogRange{-0.3f, -5.0f}; ///< The heights at which it begins and is densest.
};

/// Gives the scene its `Ambience`. Of several the newest counts.
class Atmosphere final : public Component, public Ambience {
public:
    static void Describe(TypeBuilder<Atmosphere>& type);

    static Ambience Current();

private:
    void OnCreate() override;
    bool WorksWhileAuthoring() const override { return true; }
};

} // namespace Valdrenne::Engine
