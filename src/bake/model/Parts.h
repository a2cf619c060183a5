#pragma once

#include "bake/model/Skeleton.h"
#include "bake/model/Surface.h"

namespace Valdrenne::Bake {

/// The coloured surface of a model's `Parts`, before the model's `Scale`.
Surface BuildSurface(const Source& model, const Skeleton& skeleton);

} // namespace Valdrenne::Bake
