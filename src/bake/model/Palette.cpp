/*
 * Turns a colour text into a vector whose channels run from 0 to 1 before any factor. A palette
 * keeps its colours unresolved, so Resolve follows names through the map at the time of use and
 * multiplies the factors on the way.
 */
#include "bake/model/Palette.h"

#include <charconv>

namespace Valdrenne::Bake {
namespace {

template <class Number, class... Base>
bool ParseAll(std::string_view text, Number& number, Base... base) {
    // Succeeds only when the number takes up the whole text, so "0.6x" is refused.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, base...);
    return error == std::errc() && end == text.data() + text.size();
}

} // namespace

Palette Palette::With(const Source& colors) const {
    Palette palette = *this;
    for (const Source& color : colors.Members()) {
        palette.colors_.insert_or_assign(color.Name(), color);
    }
    return palette;
}

Vector3 Palette::Resolve(const Source& color, std::size_t depth) const {
    const std::string text = color.Text();
    const std::size_t star = text.find('*');
    const std::string name = text.substr(0, star);
    float factor = 1;
    if (star != std::string::npos && !ParseAll(text.substr(star + 1), factor)) {
        color.Fail("expected a number after the * in \"" + text + "\"");
    }
    // "#FF8000*0.5" has the channels 255, 128 and 0, which gives about (0.5, 0.25, 0).
    if (unsigned rgb = 0; name.size() == 7 && name[0] == '#' && ParseAll(name.substr(1), rgb, 16)) {
        const auto channel = [&](int shift) { return static_cast<float>((rgb >> shift) & 0xFF) / 255; };
        return Vector3{channel(16), channel(8), channel(0)} * factor;
    }
    const auto found = colors_.find(name);
    if (found == colors_.end()) {
        color.Fail("unknown colour \"" + name + "\"");
    }
    // A chain without a loop looks up each name once at most, so a depth beyond the number of
    // colours means that a name has come round again.
    if (depth > colors_.size()) {
        color.Fail("the colour \"" + name + "\" is defined by itself");
    }
    return Resolve(found->second, depth + 1) * factor;
}

} // namespace Valdrenne::Bake
