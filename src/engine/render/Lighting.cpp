/*
 * Gathers the lights that matter to one view and puts them in the form that shaders take. The
 * constructor keeps the first directional light and those point lights that reach into the
 * frustum. `Describe` then fills in what the whole view shares, and `Nearest` picks the lamps for
 * one box. The sun is held by pointer and read again in `Describe`, so that light must still exist
 * then.
 */
#include "engine/render/Lighting.h"

#include "engine/render/Atmosphere.h"
#include "engine/render/Light.h"
#include "engine/render/Roster.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace Valdrenne::Engine {
namespace {

/// Light adds up in a space where sRGB values are squared, which shaders undo with one square root.
Vector4 Linear(Color color, float intensity) {
    // The intensity is applied after squaring: a channel of 0.5 at intensity 2 gives 0.25 * 2 =
    // 0.5.
    return ToVector4((color * color * intensity).WithAlpha(0.0f));
}

/// The factor and the offset that take a range to 0..1.
Vector2 RampOf(Vector2 range) {
    // A range of 20 to 50 gives 1/30 and -2/3, so a depth of 35 maps to 0.5. A falling range works
    // too, as its length is negative. Equal ends get a tiny length, which avoids a division by
    // zero and makes a sharp step.
    const float length = range.y != range.x ? range.y - range.x : Math::MinLength;
    return {1.0f / length, -range.x / length};
}

} // namespace

Lighting::Lighting(const Frustum& view) {
    const float exposure = Atmosphere::Current().Exposure;
    for (const Light* light : GetService<Roster<Light>>().Active()) {
        if (light->Directional) {
            sun_ = sun_ ? sun_ : light;
            continue;
        }
        const Vector3 position = light->Object()->Position();
        // A lamp that is out of view still counts if the box around its reach touches the view.
        if (light->Intensity > 0.0f && light->Range > 0.0f &&
            view.Touches(Bounds{position, position}.Expanded(light->Range))) {
            lamps_.push_back({position, light->Range, Linear(light->Color, light->Intensity * exposure)});
        }
    }
}

void Lighting::Describe(Gl::ViewUniforms& uniforms) const {
    const Ambience ambience = Atmosphere::Current();
    if (sun_) {
        // Negated, so that it points towards the sun. Without a sun these two uniforms keep what
        // the caller put there.
        uniforms.SunDirection = ToVector4(-sun_->Object()->Forward(), sun_->ShadowStrength);
        uniforms.SunColor = Linear(sun_->Color, sun_->Intensity * ambience.Exposure);
    }
    uniforms.SkyColor = Linear(ambience.SkyColor, ambience.Exposure);
    uniforms.GroundColor = Linear(ambience.GroundColor, ambience.Exposure);
    uniforms.FogColor = ToVector4(ambience.FogColor);
    uniforms.HeightFogColor = ToVector4(ambience.HeightFogColor);
    const Vector2 depth = RampOf(ambience.FogRange);
    const Vector2 height = RampOf(ambience.HeightFogRange);
    uniforms.FogRamps = {depth.x, depth.y, height.x, height.y};
}

// `limit` must not exceed what the arrays in `PointLights` hold.
Gl::PointLights Lighting::Nearest(const Bounds& box, int limit) const {
    // Intensity has no say, or flickering torches would keep changing places.
    std::vector<std::pair<float, const Lamp*>> reaching;
    for (const Lamp& lamp : lamps_) {
        // The gap is 0 for a lamp inside the box.
        const float gap = Distance(box.ClosestPoint(lamp.Position), lamp.Position);
        if (gap < lamp.Range) {
            // The lowest score wins. A gap of 2, a centre 5 away and a range of 10 score 0.25. The
            // small share of the centre's distance ranks lamps that are all inside a large box.
            reaching.emplace_back((gap + 0.1f * Distance(box.Center(), lamp.Position)) / lamp.Range, &lamp);
        }
    }
    std::ranges::sort(reaching);

    Gl::PointLights lights;
    lights.Count = std::min(limit, static_cast<int>(reaching.size()));
    for (int i = 0; i < lights.Count; ++i) {
        const Lamp& lamp = *reaching[i].second;
        // The inverse square of the range travels in w; a range of 7 gives 1/49.
        lights.Positions[i] = ToVector4(lamp.Position, 1.0f / (lamp.Range * lamp.Range));
        lights.Colors[i] = lamp.Color;
    }
    return lights;
}

} // namespace Valdrenne::Engine
