/*
 * Names a light's settings for the type description and puts each new light on the roster, from
 * which `Lighting` takes the sun and the lamps.
 */
#include "engine/render/Light.h"

#include "engine/render/Roster.h"

namespace Valdrenne::Engine {

void Light::Describe(TypeBuilder<Light>& type) {
    type.Field("Directional", &Light::Directional);
    type.Field("Color", &Light::Color);
    type.Field("Intensity", &Light::Intensity);
    type.Field("Range", &Light::Range);
    type.Field("ShadowStrength", &Light::ShadowStrength);
    type.Field("ShadowDistance", &Light::ShadowDistance);
}

void Light::OnCreate() {
    GetService<Roster<Light>>().Add(this);
}

} // namespace Valdrenne::Engine
