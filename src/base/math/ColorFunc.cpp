/*
 * Converts colours to and from hue, saturation and value, and to and from hex text. Alpha takes
 * part only in the hex forms.
 */
#include "base/math/ColorFunc.h"

#include <fmt/format.h>

namespace Valdrenne::Util::ColorFunc {

Vector3 ToHSV(Color color) {
    const float value = std::max({color.r, color.g, color.b});
    const float chroma = value - std::min({color.r, color.g, color.b});
    // Greys and black have no hue, and returning here keeps both divisions below from dividing by
    // zero.
    if (chroma <= 0.0f || value <= 0.0f) {
        return {0.0f, 0.0f, value};
    }

    // The largest channel picks the base sector and the other two shift it by up to one. Magenta
    // is led by red with sector -1, and -1/6 wraps to a hue of 0.833.
    float sector = 4.0f + (color.r - color.g) / chroma;
    if (value == color.r) {
        sector = (color.g - color.b) / chroma;
    } else if (value == color.g) {
        sector = 2.0f + (color.b - color.r) / chroma;
    }
    return {Math::Repeat(sector / 6.0f, 1.0f), chroma / value, value};
}

Color FromHSV(Vector3 hsv) {
    // Each channel is full within one sector of its own hue and fades out over the next.
    const auto channel = [&](float ownSector) {
        const float sectorsAway = Math::PingPong(hsv.x * 6.0f - ownSector, 3.0f);
        return hsv.z * (1.0f - hsv.y * Math::Clamp01(sectorsAway - 1.0f));
    };
    return {channel(0.0f), channel(2.0f), channel(4.0f)};
}

std::string ToHex(Color color) {
    return fmt::format("{:02X}{:02X}{:02X}{:02X}", Color::ToByte(color.r), Color::ToByte(color.g),
                       Color::ToByte(color.b), Color::ToByte(color.a));
}

Color FromHex(std::string_view text) {
    // The joined string is a temporary that lives until the full expression ends, so the view
    // `Parse` receives stays valid throughout.
    return Color::Parse((text.starts_with('#') ? "" : "#") + std::string(text)).value_or(Color::Black);
}

} // namespace Valdrenne::Util::ColorFunc
