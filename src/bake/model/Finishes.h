#pragma once

#include "bake/model/Noise.h"
#include "bake/model/Palette.h"
#include "bake/model/Surface.h"

/// What a part's fields do to a surface that is already built and coloured.
namespace Valdrenne::Bake::Finishes {

/// `Cut`, `Jitter`, `Fold` and `Bend`, in this order.
void Reshape(Surface& surface, const Source& part, Noise noise);

/// `Drop` and `DropBelow`.
void Drop(Surface& surface, const Source& part);

/// `Top`, `Gradient` and `Shade`, in this order.
void Recolor(Surface& surface, const Source& part, const Palette& palette);

/// Darkens corners by how much of the surface itself stands in front of them, by `strength` at most. Nothing further
/// away than `reach` counts. Faces of the material `exempt` stay as they are.
void Occlude(Surface& surface, float strength, float reach, std::string_view exempt);

} // namespace Valdrenne::Bake::Finishes
