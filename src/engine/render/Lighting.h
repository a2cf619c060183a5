#pragma once

#include "base/math/Bounds.h"
#include "engine/render/Frustum.h"
#include "engine/render/gl/Uniforms.h"

#include <vector>

namespace Valdrenne::Engine {

class Light;

/// The lights and the atmosphere of one view, in the form that shaders take.
class Lighting {
public:
    explicit Lighting(const Frustum& view);

    /// Null when there is no directional light.
    const Light* Sun() const { return sun_; }

    /// Fills in the sun, the ambient light and the fog.
    void Describe(Gl::ViewUniforms& uniforms) const;
    /// The point lights that reach deepest into a box, at most `limit` of them.
    Gl::PointLights Nearest(const Bounds& box, int limit) const;

private:
    struct Lamp {
        Vector3 Position;
        float Range = 0.0f;
        Vector4 Color;
    };

    const Light* sun_ = nullptr;
    std::vector<Lamp> lamps_;
};

} // namespace Valdrenne::Engine
