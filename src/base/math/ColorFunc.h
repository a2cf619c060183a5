#pragma once

#include "base/math/Color.h"

#include <string>

namespace Valdrenne::Util::ColorFunc {

constexpr Color SetAlpha(Color color, float alpha) {
    return color.WithAlpha(alpha);
}

/// Hue, saturation and value, each 0..1.
Vector3 ToHSV(Color color);

/// Opaque. The value may exceed 1.
Color FromHSV(Vector3 hsv);

/// "RRGGBBAA" in upper case.
std::string ToHex(Color color);

/// What `Color::Parse` reads, with or without the '#'. Anything else is opaque black.
Color FromHex(std::string_view text);

} // namespace Valdrenne::Util::ColorFunc
