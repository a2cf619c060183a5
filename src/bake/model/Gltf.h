#pragma once

#include "bake/model/Model.h"

namespace Valdrenne::Bake {

/// The model as a glTF 2.0 binary. Its mesh is named "Body"; those of a rigid model's bones are named after them. A
/// clip's loop flag and events are in its extras.
std::string ToGlb(const Model& model);

} // namespace Valdrenne::Bake
