#pragma once

#include "base/math/Math.h"
#include "base/reflect/Codec.h"

namespace Valdrenne {

template <class T>
concept MathValue = std::same_as<T, Vector2> || std::same_as<T, Vector3> || std::same_as<T, Vector4> ||
                    std::same_as<T, Quaternion> || std::same_as<T, Color>;

/// The JSON forms of the maths values:
///
///     Vector2, Vector3, Vector4   [x, y, ...], or one number for all components
///     Quaternion                  [x, y, z] Euler angles in degrees, or [x, y, z, w], which is what is written
///     Color                       "#RRGGBB", "#RRGGBBAA", [r, g, b] or [r, g, b, a]
template <MathValue T>
struct Codec<T> {
    static void Read(T& value, const Json& json, JsonReader& reader);
    static Json Write(const T& value, JsonWriter& writer);
};

} // namespace Valdrenne
