#pragma once

#include "base/math/Matrix4.h"

#include <array>

namespace Valdrenne::Engine::Gl {

/// What is the same for every draw of a pass. The layout is that of the block in Shader/Include/View, which also
/// says what each member holds.
struct ViewUniforms {
    Matrix4 ViewProjection;
    Matrix4 SceneryShadow;
    Matrix4 MovingShadow;
    Vector4 ShadowTexels;
    Vector4 CameraPosition;
    Vector4 CameraForward;
    Vector4 DepthRange;
    Vector4 Viewport;
    Vector4 SunDirection;
    Vector4 SunColor;
    Vector4 SkyColor;
    Vector4 GroundColor;
    Vector4 FogColor;
    Vector4 HeightFogColor;
    Vector4 FogRamps;
};

/// The point lights of one draw. Unused places are black.
struct PointLights {
    static constexpr int Capacity = 8;

    int Count = 0;
    std::array<Vector4, Capacity> Positions{}; ///< w is 1 / range squared.
    std::array<Vector4, Capacity> Colors{};
};

/// The texture units that the engine fills; a material's textures follow them.
enum class Unit { SceneryShadow, MovingShadow, CameraDepth, FirstOfMaterial };

/// Each level adds to the one before. Shaders see it as SHADOWS.
enum class ShadowDetail { None, Moving, Scenery, Soft };

} // namespace Valdrenne::Engine::Gl
