#pragma once

#include "engine/render/gl/Uniforms.h"

namespace Valdrenne::Engine {

/// What one graphics setting pays for.
struct QualityLevel {
    int PointLights = 0; ///< In one draw.
    Gl::ShadowDetail Shadows = Gl::ShadowDetail::None;
    int MovingShadowSize = 0; ///< Texels a side.
    bool SmoothEdges = false;
};

inline constexpr std::array QualityLevels{
    QualityLevel{4, Gl::ShadowDetail::Moving, 512, false},
    QualityLevel{8, Gl::ShadowDetail::Scenery, 640, true},
    QualityLevel{8, Gl::ShadowDetail::Soft, 1024, true},
};

} // namespace Valdrenne::Engine
