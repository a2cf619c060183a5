#pragma once

#include "bake/model/Clip.h"
#include "bake/model/Skeleton.h"
#include "bake/model/Surface.h"

namespace Valdrenne::Bake {

/// A model resolved from its source, in the engine's space.
struct Model {
    Skeleton Bones;
    Surface Faces;
    std::vector<Clip> Clips;
    bool Rigid = false; ///< Each bone carries a mesh of its own instead of bending a skin.
};

/// Builds the model of a document whose includes are merged in. Throws `JsonError`, naming the field.
Model BuildModel(const Json& document);

} // namespace Valdrenne::Bake
