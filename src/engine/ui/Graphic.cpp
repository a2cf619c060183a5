/*
 * Registers the fields that coloured widgets share; derived types take them over with
 * `Inherits<Graphic>`.
 */
#include "engine/ui/Graphic.h"

#include "engine/render/Material.h"

namespace Valdrenne::Engine {

void Graphic::Describe(TypeBuilder<Graphic>& type) {
    type.Field("Color", &Graphic::Color);
    type.Field("Material", &Graphic::Material);
    type.Field("TakesHits", &Graphic::TakesHits);
}

} // namespace Valdrenne::Engine
