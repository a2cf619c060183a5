/*
 * Picks the ambience in force from the roster of active `Atmosphere` components, which each of
 * them joins on creation, and names the fields for the type description.
 */
#include "engine/render/Atmosphere.h"

#include "engine/render/Roster.h"

namespace Valdrenne::Engine {

void Ambience::Describe(TypeBuilder<Ambience>& type) {
    type.Field("SkyColor", &Ambience::SkyColor);
    type.Field("GroundColor", &Ambience::GroundColor);
    type.Field("Exposure", &Ambience::Exposure);
    type.Field("FogColor", &Ambience::FogColor);
    type.Field("FogRange", &Ambience::FogRange);
    type.Field("HeightFogColor", &Ambience::HeightFogColor);
    type.Field("HeightFogRange", &Ambience::HeightFogRange);
}

void Atmosphere::Describe(TypeBuilder<Atmosphere>& type) {
    // The fields are those of `Ambience`, so a field added there need not be repeated here.
    type.Inherits<Ambience>();
}

Ambience Atmosphere::Current() {
    const std::vector<Atmosphere*> active = GetService<Roster<Atmosphere>>().Active();
    // Only the `Ambience` part is copied out, so the result stays valid after the component is
    // gone.
    return active.empty() ? Ambience{} : static_cast<const Ambience&>(*active.back());
}

void Atmosphere::OnCreate() {
    GetService<Roster<Atmosphere>>().Add(this);
}

} // namespace Valdrenne::Engine
