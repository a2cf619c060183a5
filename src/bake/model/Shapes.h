#pragma once

#include "bake/model/Noise.h"
#include "bake/model/Source.h"
#include "bake/model/Surface.h"

#include <optional>

namespace Valdrenne::Bake {

/// The bare solid that a part describes; nothing when it names no shape. Refuses fields that are neither the shape's
/// own nor among `commonFields`.
std::optional<Surface> ReadShape(const Source& part, std::span<const std::string_view> commonFields, Noise noise);

} // namespace Valdrenne::Bake
